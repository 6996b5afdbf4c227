/*
 * Keeps one look of the board for the whole process and reads its replacement from JSON. Shared
 * owns that look, Current hands it out by reference, and Load either replaces it entirely or puts
 * the built-in one back. The Read helpers each turn one JSON object into a part of the look and
 * report bad values by exception, which Load catches. A registered process-state step also
 * restores the built-in look.
 */
#include "gameplay/camera/BoardLook.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"
#include "shell/json/ConfigJson.hpp"

namespace {

// The names a file may use for Pattern; a new pattern needs an entry here before it can be
// authored.
constexpr std::array<std::pair<std::string_view, engine::SphereLook::Pattern>, 3> kPatterns{{
    {"None", engine::SphereLook::Pattern::None},
    {"Spots", engine::SphereLook::Pattern::Spots},
    {"Band", engine::SphereLook::Pattern::Band},
}};

// A marble sinks from the track (z -0.18) by its own size (0.4) into the board.
constexpr float TrackZ = -0.18f;
// -0.18 + 0.4 puts the end of the sinking at z 0.22, so z grows as a marble goes down.
constexpr float SunkZ = TrackZ + 0.4f;

// Works on its own copy of the look. The two depths are fixed here for file and built-in looks
// alike; only shade and shrink vary.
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

// The values fill BoardPalette by position, so their order must follow its members. Eight of them
// are colours, and swapping two would still compile.
BoardPalette ReadPalette(const ConfigJson& json) {
    return {json.String("Id"),        json.Color("Well"),       json.Color("Tile"),
            json.Color("TileShadow"), json.Color("GrooveEdge"), json.Color("Groove"),
            json.Color("Hole"),       json.Color("HoleRim"),    json.Color("PlayerRing")};
}

MarblePalette ReadMarbleColors(const ConfigJson& json) {
    MarblePalette palette;
    const std::vector<std::string> colors = json.Strings("Palette");
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::optional<engine::Color> color = ConfigJson::ParseHexColor(colors[i]);
        // Entries count from 0 in the message. The dereference below relies on Fail leaving by an
        // exception.
        if (!color) {
            json.Fail("Palette", "entry " + std::to_string(i) + " is not a colour (#RRGGBB or #RRGGBBAA)");
        }
        palette.Colors.push_back(*color);
    }
    if (palette.Colors.empty()) {
        json.Fail("Palette", "must hold at least one colour");
    }
    palette.FamilyHueSpan = json.NonNegativeFloat("FamilyHueSpan");
    palette.NeutralChroma = json.NonNegativeFloat("NeutralChroma");
    return palette;
}

// Text that does not parse becomes white instead of an error, so this suits only the constants
// written in this code.
engine::Color Hex(std::string_view text) {
    return ConfigJson::ParseHexColor(text).value_or(engine::Color::White());
}

// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialised.
BoardLook& Shared() {
    static BoardLook look = BoardLook::BuiltIn();
    return look;
}

// Each run loads the look of its own assets.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "BoardLook", [] { Shared() = BoardLook::BuiltIn(); });

}  // namespace

// Takes the first exact match, so a later palette with the same Id is never reached. Themes must
// not be empty, as front() needs an element. The reference points into this look's vector: one
// obtained through Current must not be kept across a Load or a reset.
const BoardPalette& BoardLook::PaletteFor(const std::string& themeId) const {
    for (const BoardPalette& palette : Themes) {
        if (palette.Id == themeId) {
            return palette;
        }
    }
    return Themes.front();
}

// The reference itself stays valid, but what it shows changes when Load or the reset assigns a new
// look.
const BoardLook& BoardLook::Current() {
    return Shared();
}

// Sizes and family limits not set here keep the defaults of their members, so changing a default
// in the header also changes the built-in look.
BoardLook BoardLook::BuiltIn() {
    BoardLook look;
    look.Themes = {
        {"Default", Hex("#E6E0D6"), Hex("#FFFFFF"), Hex("#CFC7BA"), Hex("#8592A8"), Hex("#E4E9F0"),
         Hex("#2E3344"), Hex("#F4F6FA"), Hex("#2D3142")},
        {"Dark", Hex("#12141C"), Hex("#232838"), Hex("#08090D"), Hex("#161A26"), Hex("#707C9E"),
         Hex("#07080D"), Hex("#707C9E"), Hex("#F4F6FA")},
    };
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
    for (const char* color : {"#E14841", "#D66B12", "#BA8803", "#059B47", "#0C85EC", "#A953CC"}) {
        look.MarbleColors.Colors.push_back(Hex(color));
    }
    return look;
}

bool BoardLook::Load(const std::filesystem::path& file) {
    try {
        const ConfigJson json = ConfigJson::ParseFile(file);
        // Everything is read into a local look and published only at the end, so a file that fails
        // halfway never leaves a mixture of old and new values.
        BoardLook look;
        look.GrooveWidth = json.NonNegativeFloat("GrooveWidth");
        look.GrooveEdgeWidth = json.NonNegativeFloat("GrooveEdgeWidth");
        look.HoleDiameter = json.NonNegativeFloat("HoleDiameter");
        look.HoleRimWidth = json.NonNegativeFloat("HoleRimWidth");
        look.TileShadowDrop = json.NonNegativeFloat("TileShadowDrop");
        look.PlayerRingDiameter = json.NonNegativeFloat("PlayerRingDiameter");
        look.PlayerRingWidth = json.NonNegativeFloat("PlayerRingWidth");
        look.FilledRimWidth = json.NonNegativeFloat("FilledRimWidth");
        // The width is taken off both sides of the diameter: 2 * 0.055 = 0.11 leaves an opening of
        // 0.49 in a ring of 0.6. At equality no opening would be left.
        if (2.0f * look.PlayerRingWidth >= look.PlayerRingDiameter) {
            json.Fail("PlayerRingWidth", "must be less than half of PlayerRingDiameter");
        }
        for (const ConfigJson& theme : json.Objects("Themes")) {
            look.Themes.push_back(ReadPalette(theme));
        }
        if (look.Themes.empty()) {
            json.Fail("Themes", "must hold at least one palette");
        }
        // Both marble objects go through the same reader and so need the same keys.
        look.Marble = ReadMarble(json.Object("Marble"));
        look.PlayerMarble = ReadMarble(json.Object("PlayerMarble"));
        look.MarbleColors = ReadMarbleColors(json.Object("MarbleColors"));
        Shared() = std::move(look);
        return true;
    } catch (const ConfigError& error) {
        // Only ConfigError leads to the fallback; any other exception passes to the caller and
        // leaves the current look as it was.
        engine::Logger::Get("BoardLook")
            .Error(std::string(error.what()) + "; the board takes its built-in look");
        Shared() = BuiltIn();
        return false;
    }
}
