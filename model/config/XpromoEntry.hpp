#pragma once

#include <string>

// One game the cross-promotion card advertises.
struct XpromoEntry {
    std::string Name;  // the card's title
    std::string AppStoreAppId;
    std::string GooglePlayAppId;  // store identifier; the running game's own entry is never shown
    std::string VideoClip;        // asset name of the promotional clip
};
