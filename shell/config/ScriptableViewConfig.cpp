/*
 * Loads the view settings, mostly animation values, and the list of marble skins from JSON. Curve
 * and Skin turn nested objects into engine and model types, and Load calls them as it reads the
 * fields in order. Checks that span several values, such as matching list lengths or unique ids,
 * run once their parts have been read. The first failure ends loading without handing out an
 * object.
 */
#include "shell/config/ScriptableViewConfig.hpp"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "shell/json/ConfigJson.hpp"

namespace {

// The names for UnlockType in the file. "Disabled" is valid for a skin as such; Load refuses it
// for the first one only.
constexpr std::array<std::pair<std::string_view, SkinUnlockType>, 3> kUnlockTypes{{
    {"Money", SkinUnlockType::Money},
    {"Level", SkinUnlockType::Level},
    {"Disabled", SkinUnlockType::Disabled},
}};

// Keys as {"Time", "Value", "InTangent", "OutTangent"}, the four numbers of an editor curve key.
engine::AnimationCurve Curve(const ConfigJson& json, std::string_view field) {
    std::vector<engine::AnimationCurve::Keyframe> keys;
    for (const ConfigJson& key : json.Objects(field)) {
        // The braces fill the Keyframe by position, so these reads must keep their order; a swap
        // of two numbers would still compile. Keys are passed on in file order, with no sorting by
        // Time here.
        keys.push_back(
            {key.Float("Time"), key.Float("Value"), key.Float("InTangent"), key.Float("OutTangent")});
    }
    if (keys.empty()) {
        json.Fail(field, "must have at least one key");
    }
    return engine::AnimationCurve(std::move(keys));
}

MarbleSkinData Skin(const ConfigJson& json) {
    MarbleSkinData skin;
    // Ids are stored in comma lists of the preference store, so plain names only.
    skin.Id = json.AssetName("Id");
    skin.UnlockOrder = json.Int("UnlockOrder");
    skin.UnlockType = json.Enum<SkinUnlockType>("UnlockType", kUnlockTypes);
    skin.PlayerMarble = json.AssetName("PlayerMarble");
    skin.PlayerColor = json.Color("PlayerColor");
    skin.Icon = json.AssetName("Icon");
    return skin;
}

}  // namespace

std::unique_ptr<ScriptableViewConfig> ScriptableViewConfig::Load(const std::filesystem::path& file) {
    const ConfigJson json = ConfigJson::ParseFile(file);
    auto config = std::make_unique<ScriptableViewConfig>();
    ScriptableViewConfig& c = *config;

    c._flyingMoneyCurveDistance = json.Float("FlyingMoneyCurveDistance");
    c._flyingMoneyDuration = json.NonNegativeFloat("FlyingMoneyDuration");
    c._flyingMoneyDelay = json.NonNegativeFloat("FlyingMoneyDelay");
    c._flyingMoneyParticles = json.Int("FlyingMoneyParticles");
    if (c._flyingMoneyParticles < 1) {
        json.Fail("FlyingMoneyParticles", "must be at least 1");
    }
    c._scaleBounce = json.Float("ScaleBounce");
    c._scaleBounceDuration = json.NonNegativeFloat("ScaleBounceDuration");
    c._glintDelay = json.NonNegativeFloat("GlintDelay");
    c._glintDuration = json.NonNegativeFloat("GlintDuration");
    c._successEmojiJumpCurve = Curve(json, "SuccessEmojiJumpCurve");
    c._successEmojiJumpDuration = json.NonNegativeFloat("SuccessEmojiJumpDuration");
    c._successEmojiJumpHeight = json.Float("SuccessEmojiJumpHeight");
    c._successEmojiSqueezeInDuration = json.NonNegativeFloat("SuccessEmojiSqueezeInDuration");
    c._successEmojiSqueezeOutDuration = json.NonNegativeFloat("SuccessEmojiSqueezeOutDuration");
    c._successEmojiRotationDelay = json.NonNegativeFloat("SuccessEmojiRotationDelay");
    c._successEmojiJumpRotations = json.Floats("SuccessEmojiJumpRotations");
    // Paired with the rotations by position: three angles need three durations, two or four fail,
    // and two empty lists pass.
    c._successEmojiJumpRotationDurations = json.Floats("SuccessEmojiJumpRotationDurations");
    // The spin steps pair an angle with a duration; an unpaired entry would silently be dropped.
    if (c._successEmojiJumpRotationDurations.size() != c._successEmojiJumpRotations.size()) {
        json.Fail("SuccessEmojiJumpRotationDurations",
                  "must have one entry per SuccessEmojiJumpRotations entry");
    }
    c._failEmojiSqueezeInDuration = json.NonNegativeFloat("FailEmojiSqueezeInDuration");
    c._failEmojiSqueezeOutDuration = json.NonNegativeFloat("FailEmojiSqueezeOutDuration");
    c._winAnimationDuration = json.NonNegativeFloat("WinAnimationDuration");
    c._failAnimationDuration = json.NonNegativeFloat("FailAnimationDuration");

    // Skin ids key the skin entities and the stored unlock lists, and the first skin is the default.
    std::set<std::string> ids;
    // Kept in a named list because errors are reported on the skin's own object, and the first one
    // is needed again after the loop.
    const std::vector<ConfigJson> skins = json.Objects("MarbleSkins");
    for (std::size_t i = 0; i < skins.size(); ++i) {
        MarbleSkinData skin = Skin(skins[i]);
        // The second member is false when the id is already in the set, so the later of two equal
        // skins is reported. This must come before the move below, which empties the skin of its
        // usable values.
        if (!ids.insert(skin.Id).second) {
            skins[i].Fail("Id", "must be unique among the skins");
        }
        c._marbleSkins.push_back(std::move(skin));
    }
    // Must precede the front() calls below, which are undefined on an empty vector.
    if (c._marbleSkins.empty()) {
        json.Fail("MarbleSkins", "must hold at least the default skin");
    }
    // The loop adds one skin per object in order, so the front of both lists is the same skin and
    // the error names the right object.
    if (c._marbleSkins.front().UnlockType == SkinUnlockType::Disabled) {
        skins.front().Fail("UnlockType", "must not be Disabled: the first skin is the default");
    }
    return config;
}
