/*
 * Reads a coin's look from a JSON file, all or nothing: the first ConfigError discards the values
 * read so far.
 */
#include "gameplay/currency/CoinLook.hpp"

#include <string>

#include "engine/log/Logger.hpp"
#include "shell/json/ConfigError.hpp"
#include "shell/json/ConfigJson.hpp"

CoinLook CoinLook::Load(const std::filesystem::path& file) {
    try {
        const ConfigJson json = ConfigJson::ParseFile(file);
        CoinLook look;
        // CoinSprite divides by the diameter, so zero must not get through.
        look.Diameter = json.PositiveFloat("Diameter");
        look.PickupRadius = json.PositiveFloat("PickupRadius");
        // May be negative, as the default of -0.18 is, so no positive check here.
        look.PickupZ = json.Float("PickupZ");
        look.SortingOrder = json.Int("SortingOrder");
        look.Rim = json.Color("Rim");
        look.Face = json.Color("Face");
        look.FaceShade = json.Color("FaceShade");
        look.Ring = json.Color("Ring");
        look.Star = json.Color("Star");
        look.Shine = json.Color("Shine");
        look.Shadow = json.Color("Shadow");
        return look;
    } catch (const ConfigError& broken) {
        engine::Logger::Get("CoinLook")
            .Error(std::string(broken.what()) + "; coins keep their built-in look");
        return {};
    }
}
