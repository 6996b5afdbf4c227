#pragma once

// The configuration interfaces that the Config components hold. This header must not include the
// generated model: the generated code includes it.

class IAppConfig;
class IGameConfig;
class ISceneConfig;
class IServiceConfig;
class IThemeConfig;
class IViewConfig;
