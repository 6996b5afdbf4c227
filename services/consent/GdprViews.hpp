#pragma once

namespace engine {
class Templates;
}
class Contexts;

// The consent views under their asset names: "GdprPopup", "GdprOptOutPopup",
// "GdprOptOutConfirmationScreen", "GdprDetailsPopup", "GdprPrivacyPolicyPopup",
// "GdprAdvertisingPartnersPopup" and "GdprAnalyticsPartnersPopup", their widgets in the given contexts.
struct GdprViews {
    static void Register(engine::Templates& templates, Contexts& contexts);
};
