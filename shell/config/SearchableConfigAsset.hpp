#pragma once

// Common base of the configuration assets, so that tools can find every one of them by type. It holds
// nothing.
class SearchableConfigAsset {
protected:
    SearchableConfigAsset() = default;
};
