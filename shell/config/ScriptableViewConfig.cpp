#include "shell/config/ScriptableViewConfig.hpp"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "shell/config/ConfigJson.hpp"

namespace {

constexpr std::array<std::pair<std::string_view, SkinUnlockType>, 3> kUnlockTypes{{
    {"Money", SkinUnlockType::Money},
    {"Level", SkinUnlockType::Level},
    {"Disabled", SkinUnlockType::Disabled},
}};

// Every duration and delay here feeds a tween or a wait; a negative one has no meaning.
float Seconds(const ConfigJson& json, std::string_view field) {
    const float value = json.Float(field);
    if (value < 0.0f) {
        json.Fail(field, "must not be negative");
    }
    return value;
}

// Keys as {"Time", "Value", "InTangent", "OutTangent"}, the four numbers of an editor curve key.
engine::AnimationCurve Curve(const ConfigJson& json, std::string_view field) {
    std::vector<engine::AnimationCurve::Keyframe> keys;
    for (const ConfigJson& key : json.Objects(field)) {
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
    c._flyingMoneyDuration = Seconds(json, "FlyingMoneyDuration");
    c._flyingMoneyDelay = Seconds(json, "FlyingMoneyDelay");
    c._flyingMoneyParticles = json.Int("FlyingMoneyParticles");
    if (c._flyingMoneyParticles < 1) {
        json.Fail("FlyingMoneyParticles", "must be at least 1");
    }
    c._scaleBounce = json.Float("ScaleBounce");
    c._scaleBounceDuration = Seconds(json, "ScaleBounceDuration");
    c._glintDelay = Seconds(json, "GlintDelay");
    c._glintDuration = Seconds(json, "GlintDuration");
    c._successEmojiJumpCurve = Curve(json, "SuccessEmojiJumpCurve");
    c._successEmojiJumpDuration = Seconds(json, "SuccessEmojiJumpDuration");
    c._successEmojiJumpHeight = json.Float("SuccessEmojiJumpHeight");
    c._successEmojiSqueezeInDuration = Seconds(json, "SuccessEmojiSqueezeInDuration");
    c._successEmojiSqueezeOutDuration = Seconds(json, "SuccessEmojiSqueezeOutDuration");
    c._successEmojiRotationDelay = Seconds(json, "SuccessEmojiRotationDelay");
    c._successEmojiJumpRotations = json.Floats("SuccessEmojiJumpRotations");
    c._successEmojiJumpRotationDurations = json.Floats("SuccessEmojiJumpRotationDurations");
    // The spin steps pair an angle with a duration; an unpaired entry would silently be dropped.
    if (c._successEmojiJumpRotationDurations.size() != c._successEmojiJumpRotations.size()) {
        json.Fail("SuccessEmojiJumpRotationDurations",
                  "must have one entry per SuccessEmojiJumpRotations entry");
    }
    c._failEmojiSqueezeInDuration = Seconds(json, "FailEmojiSqueezeInDuration");
    c._failEmojiSqueezeOutDuration = Seconds(json, "FailEmojiSqueezeOutDuration");
    c._winAnimationDuration = Seconds(json, "WinAnimationDuration");
    c._failAnimationDuration = Seconds(json, "FailAnimationDuration");

    // Skin ids key the skin entities and the stored unlock lists, and the first skin is the default.
    std::set<std::string> ids;
    const std::vector<ConfigJson> skins = json.Objects("MarbleSkins");
    for (std::size_t i = 0; i < skins.size(); ++i) {
        MarbleSkinData skin = Skin(skins[i]);
        if (!ids.insert(skin.Id).second) {
            skins[i].Fail("Id", "must be unique among the skins");
        }
        c._marbleSkins.push_back(std::move(skin));
    }
    if (c._marbleSkins.empty()) {
        json.Fail("MarbleSkins", "must hold at least the default skin");
    }
    if (c._marbleSkins.front().UnlockType == SkinUnlockType::Disabled) {
        skins.front().Fail("UnlockType", "must not be Disabled: the first skin is the default");
    }
    return config;
}
