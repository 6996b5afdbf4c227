#pragma once

class AppContext;

// The analytics consent of this run: true unless the player opted out (not affected counts as consent).
bool HasAnalyticsConsent(const AppContext& app);
