#pragma once

namespace engine {
class Templates;
}

// The consent views under their asset names: "GdprPopup", "GdprOptOutPopup",
// "GdprOptOutConfirmationScreen", "GdprDetailsPopup", "GdprPrivacyPolicyPopup",
// "GdprAdvertisingPartnersPopup" and "GdprAnalyticsPartnersPopup".
struct GdprViews {
    static void Register(engine::Templates& templates);
};
