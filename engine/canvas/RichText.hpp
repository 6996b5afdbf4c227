#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/TextLink.hpp"
#include "engine/canvas/TextRun.hpp"

namespace engine {

// Text with markup split into styled runs. Tags: <b>, <i>, <u> and their closing forms; <color=#RGB>,
// #RRGGBB, #RRGGBBAA or a name (white, black, red, green, blue, yellow, orange, grey); <size=N>, N% or
// +N / -N relative to the label; <link="id"> (quotes optional); <br> for a line break; <noparse> ...
// </noparse> for text shown as written. A tag that is not understood, a closing tag without an opening
// one and a lone '<' are shown as text. Invalid UTF-8 bytes become U+FFFD.
class RichText {
public:
    static RichText Parse(std::string_view text, bool markup = true);

    const std::vector<TextRun>& runs() const { return _runs; }
    const std::vector<TextLink>& links() const { return _links; }
    // The visible text, markup removed (UTF-8).
    std::string plainText() const;

    static std::u32string DecodeUtf8(std::string_view text);
    static std::string EncodeUtf8(std::u32string_view text);

private:
    std::vector<TextRun> _runs;
    std::vector<TextLink> _links;
};

}  // namespace engine
