#pragma once

class Contexts;

// Reports a build that runs under another application identifier than it was configured for.
void CheckBundleIdentifier(Contexts& contexts);
