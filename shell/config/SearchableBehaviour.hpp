#pragma once

// Common base of the asset-backed configurations (the themes), so that tools can find them by type.
// Themes here are data read from their files, not behaviours on scene objects, so it holds nothing.
class SearchableBehaviour {
protected:
    SearchableBehaviour() = default;
};
