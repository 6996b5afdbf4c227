/*
 * Runs the level tool in-process on a table of command lines and compares exit code, standard
 * output and error output in full. A case's arguments and expected texts hold placeholders, which
 * Fill replaces with real paths once the test has its temporary folder. After each run the folder
 * must hold just the file put there beforehand. A separate test keeps the usage text in step with
 * the commands and the statistics columns.
 */
#include "tools/levels/LevelTool.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/engine/prefs/TempFolder.hpp"
#include "tools/levels/LevelStats.hpp"

namespace {

// A command line and everything it must answer. In the texts, {usage} stands for the usage,
// {tmp} for the test's folder and {level}, {level2} for two shipped levels.
struct Case {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Without the program's name: an empty list is a call with no command.
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Replaces each token wherever it occurs; with a folder /x, "{tmp}/notes" becomes "/x/notes". The
// closing brace is part of the token, so "{level}" doesn't match inside "{level2}".
std::string Fill(std::string text, const std::filesystem::path& tmp) {
    const std::string levels = (std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels").string();
    const std::vector<std::pair<std::string, std::string>> tokens = {
        {"{usage}", std::string(LevelTool::Usage())},
        {"{tmp}", tmp.string()},
        {"{level}", levels + "/Level1.json"},
        {"{level2}", levels + "/Level10.json"}};
    for (const auto& [token, value] : tokens) {
        // The search goes on behind the inserted value, so a value that contained its own token
        // couldn't loop forever.
        for (std::size_t at = text.find(token); at != std::string::npos;
             at = text.find(token, at + value.size())) {
            text.replace(at, token.size(), value);
        }
    }
    return text;
}

// Follows directly after the path in the message, hence the leading space. It ends the message: no
// usage is printed after it.
const std::string kNotAnOut =
    " is neither a .png file nor a folder; give a name ending in .png, an existing folder, or a new folder's "
    "name without an extension\n";

class LevelToolCommandLineTest : public testing::TestWithParam<Case> {};

}  // namespace

// None of these boots the game: help and mistakes are answered before it.
TEST_P(LevelToolCommandLineTest, AnswersWithoutTouchingTheDisk) {
    const Case& c = GetParam();
    engine::TempFolder folder;
    // An ordinary file that a careless --out would turn into a folder or overwrite.
    std::ofstream(folder.path() / "notes") << "keep";
    std::vector<std::string> args;
    for (const std::string& arg : c.args) {
        // Arguments and expected texts are filled with the same folder, so a path quoted in an
        // error matches exactly.
        args.push_back(Fill(arg, folder.path()));
    }
    std::ostringstream out, err;
    EXPECT_EQ(LevelTool::Run(args, out, err), c.exitCode);
    EXPECT_EQ(out.str(), Fill(c.out, folder.path()));
    EXPECT_EQ(err.str(), Fill(c.err, folder.path()));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    // A picture or folder made by the run would show up as a second name; the next check catches
    // notes having been turned into a folder.
    EXPECT_EQ(left, std::vector<std::string>{"notes"});
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "notes"));
}

// Help exits with 0 and writes only to standard output; mistakes exit with 2 and write only to the
// error output. Asking for help after a known command gives the usage, but an unknown command is
// still an error. The usage follows an unknown command or missing levels, while mistakes about
// --out get their message alone. "one.PNG" in capitals still counts as a picture name, and a
// trailing --out without a value is answered like a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelToolCommandLineTest,
    testing::Values(
        Case{"Help", {"--help"}, 0, "{usage}", ""}, Case{"ShortHelp", {"-h"}, 0, "{usage}", ""},
        Case{"HelpAfterACommand", {"render", "--help"}, 0, "{usage}", ""},
        Case{"NoCommand", {}, 2, "", "{usage}"},
        Case{"UnknownCommand",
             {"check", "{level}"},
             2,
             "",
             "rollway-levels: unknown command 'check'\n{usage}"},
        Case{"UnknownCommandAskingForHelp",
             {"check", "--help"},
             2,
             "",
             "rollway-levels: unknown command 'check'\n{usage}"},
        Case{"UnknownOption", {"--version"}, 2, "", "rollway-levels: unknown command '--version'\n{usage}"},
        Case{"CommandWithoutLevels",
             {"solve", "--write"},
             2,
             "",
             "rollway-levels: solve needs a level file or a folder of them\n{usage}"},
        Case{"RenderToAnotherImageKind",
             {"render", "{level}", "--out", "{tmp}/name.jpg"},
             2,
             "",
             "rollway-levels: --out {tmp}/name.jpg" + kNotAnOut},
        Case{"RenderOverAnOrdinaryFile",
             {"render", "{level}", "--out", "{tmp}/notes"},
             2,
             "",
             "rollway-levels: --out {tmp}/notes" + kNotAnOut},
        Case{"RenderWithoutOut",
             {"render", "{level}"},
             2,
             "",
             "rollway-levels: render needs --out PNG for one level or --out DIR for several\n"},
        Case{"RenderWithOutLast",
             {"render", "{level}", "--out"},
             2,
             "",
             "rollway-levels: render needs --out PNG for one level or --out DIR for several\n"},
        Case{"RenderTwoLevelsIntoOnePicture",
             {"render", "{level}", "{level2}", "--out", "{tmp}/one.PNG"},
             2,
             "",
             "rollway-levels: one PNG holds one level; give a folder after --out for several\n"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LevelToolTest, UsageNamesEveryCommandAndEveryColumnOfStats) {
    const std::string_view usage = LevelTool::Usage();
    // The line break and two spaces in front pin each command to the start of its own usage line,
    // and the two spaces behind it show that its description follows.
    for (std::string_view command :
         {"\n  verify PATH...  ", "\n  solve [--write] PATH...  ", "\n  stats PATH...  ",
          "\n  render FILE --out PNG  ", "\n  render PATH... --out DIR  "}) {
        EXPECT_NE(usage.find(command), std::string_view::npos) << command;
    }
    // Splits the header at whitespace, so a column added to kHeader fails here until the usage has
    // a line for it.
    std::istringstream header{std::string(LevelStats::kHeader)};
    for (std::string column; header >> column;) {
        EXPECT_NE(usage.find("\n  " + column + "  "), std::string_view::npos) << column;
    }
}
