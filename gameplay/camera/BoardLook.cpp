/*
 * Holds the sizes, theme palettes and marble looks the board is drawn with, as one look shared by
 * the whole program. It starts from built-in values and is replaced as a whole once a JSON file
 * has been read without a ConfigError. Readers reach it by const reference through Current and
 * pick a theme's colours with PaletteFor. Both marble looks, built in or loaded, take their sink
 * depths from the constants here, not from the file.
 */
#include "gameplay/camera/BoardLook.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "engine/log/Logger.hpp"
#include "shell/json/ConfigJson.hpp"

namespace {

constexpr std::array<std::pair<std::string_view, engine::SphereLook::Pattern>, 3> kPatterns{{
    {"None", engine::SphereLook::Pattern::None},
    {"Spots", engine::SphereLook::Pattern::Spots},
    {"Band", engine::SphereLook::Pattern::Band},
}};

// A marble sinks from the track (z -0.18) by its own size (0.4) into the board.
constexpr float TrackZ = -0.18f;
// -0.18 + 0.4 gives 0.22, so z grows as the marble goes down.
constexpr float SunkZ = TrackZ + 0.4f;

engine::SphereLook WithSink(engine::SphereLook look, float shade, float shrink) {
    look.sinkStartZ = TrackZ;
    look.sinkEndZ = SunkZ;
    look.sinkShade = shade;
    look.sinkShrink = shrink;
    return look;
}

engine::SphereLook ReadMarble(const ConfigJson& json) {
    engine::SphereLook look;
    look.pattern = json.Enum<engine::SphereLook::Pattern>("Pattern", kPatterns);
    look.patternColor = json.Color("PatternColor");
    look.patternSize = json.NonNegativeFloat("PatternSize");
    look.highlight = json.NonNegativeFloat("Highlight");
    look.rim = json.NonNegativeFloat("Rim");
    look.edgeShade = json.NonNegativeFloat("EdgeShade");
    look.outlineColor = json.Color("OutlineColor");
    look.outlineWidth = json.NonNegativeFloat("OutlineWidth");
    return WithSink(look, json.NonNegativeFloat("SinkShade"), json.NonNegativeFloat("SinkShrink"));
}

// The values fill BoardPalette by position. The seven colours share one type, so a swapped pair
// would still compile; keep the order of the struct's members.
BoardPalette ReadPalette(const ConfigJson& json) {
    return {json.String("Id"),        json.Color("Well"),   json.Color("Tile"), json.Color("TileShadow"),
            json.Color("GrooveEdge"), json.Color("Groove"), json.Color("Hole"), json.Color("HoleRim")};
}

// Text that does not parse as a colour turns white without a message.
engine::Color Hex(std::string_view text) {
    return ConfigJson::ParseHexColor(text).value_or(engine::Color::White());
}

// Built on first use. Load assigns into this same object, so a reference from Current stays valid
// and shows the new values, but a palette reference taken earlier does not survive the replaced
// Themes vector.
BoardLook& Shared() {
    static BoardLook look = BoardLook::BuiltIn();
    return look;
}

}  // namespace

// The first palette with a matching Id wins. The fallback calls front(), which is undefined on an
// empty vector, hence the check for an empty list in Load.
const BoardPalette& BoardLook::PaletteFor(const std::string& themeId) const {
    for (const BoardPalette& palette : Themes) {
        if (palette.Id == themeId) {
            return palette;
        }
    }
    return Themes.front();
}

const BoardLook& BoardLook::Current() {
    return Shared();
}

BoardLook BoardLook::BuiltIn() {
    BoardLook look;
    look.Themes = {
        {"Default", Hex("#E6E0D6"), Hex("#FFFFFF"), Hex("#CFC7BA"), Hex("#C3CBD8"), Hex("#E4E9F0"),
         Hex("#2E3344"), Hex("#F4F6FA")},
        {"Dark", Hex("#242839"), Hex("#363D55"), Hex("#12141D"), Hex("#20253A"), Hex("#454D68"),
         Hex("#07080D"), Hex("#566080")},
    };
    // Fields not set here, such as the highlight and rim, keep the defaults of SphereLook.
    engine::SphereLook marble;
    marble.pattern = engine::SphereLook::Pattern::Spots;
    marble.patternColor = Hex("#FFFFFF73");
    marble.patternSize = 0.36f;
    look.Marble = WithSink(marble, 0.45f, 0.15f);
    engine::SphereLook player;
    player.pattern = engine::SphereLook::Pattern::Band;
    player.patternColor = Hex("#FFFFFFE6");
    player.patternSize = 0.3f;
    player.highlight = 0.8f;
    player.edgeShade = 0.25f;
    player.outlineColor = Hex("#FFFFFF");
    player.outlineWidth = 0.14f;
    look.PlayerMarble = WithSink(player, 0.45f, 0.15f);
    return look;
}

bool BoardLook::Load(const std::filesystem::path& file) {
    try {
        const ConfigJson json = ConfigJson::ParseFile(file);
        BoardLook look;
        look.GrooveWidth = json.NonNegativeFloat("GrooveWidth");
        look.GrooveEdgeWidth = json.NonNegativeFloat("GrooveEdgeWidth");
        look.HoleDiameter = json.NonNegativeFloat("HoleDiameter");
        look.HoleRimWidth = json.NonNegativeFloat("HoleRimWidth");
        look.TileShadowDrop = json.NonNegativeFloat("TileShadowDrop");
        for (const ConfigJson& theme : json.Objects("Themes")) {
            look.Themes.push_back(ReadPalette(theme));
        }
        if (look.Themes.empty()) {
            json.Fail("Themes", "must hold at least one palette");
        }
        look.Marble = ReadMarble(json.Object("Marble"));
        look.PlayerMarble = ReadMarble(json.Object("PlayerMarble"));
        // Published last, after every read: a ConfigError thrown halfway drops the local look and
        // leaves the shared one untouched.
        Shared() = std::move(look);
        return true;
    } catch (const ConfigError& error) {
        engine::Logger::Get("BoardLook")
            .Error(std::string(error.what()) + "; the board keeps its current look");
        return false;
    }
}
