/*
 * Turns UTF-8 text with markup into runs of uniform style and a list of links. Parse decodes the
 * text to code points and offers each bracketed piece to Parser::Apply; an accepted tag vanishes
 * from the text, and a refused one stays as written. The parser keeps the open styles in counters
 * and stacks and gathers one run at a time. Before a style changes, the run so far must be
 * flushed, and the style is recomputed afterwards; otherwise text already gathered would take on
 * the new look. Malformed UTF-8 doesn't stop the parse, as bad bytes become replacement
 * characters.
 */
#include "engine/canvas/RichText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

namespace engine {

namespace {
// Unicode's replacement character, put in place of bytes or values that are not valid text.
constexpr char32_t kReplacement = 0xFFFD;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Unquote(std::string value) {
    // Only a matching pair is removed; the size test keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

// Takes a known name or a # followed by 3, 4, 6 or 8 hex digits, in any case and with optional
// quotes. Anything else gives no colour, which makes Apply refuse the tag.
std::optional<Color> ParseColor(const std::string& raw) {
    const std::string value = Lower(Unquote(raw));
    static const std::map<std::string, Color> named = {
        {"white", Color(1, 1, 1)},     {"black", Color(0, 0, 0)},         {"red", Color(1, 0, 0)},
        {"green", Color(0, 1, 0)},     {"blue", Color(0, 0, 1)},          {"yellow", Color(1, 0.92f, 0.016f)},
        {"orange", Color(1, 0.5f, 0)}, {"grey", Color(0.5f, 0.5f, 0.5f)}, {"gray", Color(0.5f, 0.5f, 0.5f)},
    };
    if (const auto found = named.find(value); found != named.end()) {
        return found->second;
    }
    if (value.empty() || value.front() != '#') {
        return std::nullopt;
    }
    const std::string digits = value.substr(1);
    std::vector<int> values;
    for (const char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        values.push_back(*digit);
    }
    std::vector<float> channels;
    if (values.size() == 3 || values.size() == 4) {
        for (const int v : values) {
            // A single digit stands for itself doubled: 8 becomes 8 * 17 = 136, the same as 88,
            // and f becomes 255.
            channels.push_back(static_cast<float>(v * 17) / 255.0f);
        }
    } else if (values.size() == 6 || values.size() == 8) {
        for (std::size_t i = 0; i < values.size(); i += 2) {
            // The pair 80 gives 8 * 16 + 0 = 128, about 0.5.
            channels.push_back(static_cast<float>(values[i] * 16 + values[i + 1]) / 255.0f);
        }
    } else {
        return std::nullopt;
    }
    return Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
}

std::optional<std::pair<TextRun::SizeKind, float>> ParseSize(const std::string& raw) {
    std::string value = Lower(Unquote(raw));
    auto kind = TextRun::SizeKind::Absolute;
    // The percent sign is tested before the plus or minus, so +50% is a percentage of 50 and not a
    // delta. Without it, +4 and -4 are deltas and 24px is absolute.
    if (!value.empty() && value.back() == '%') {
        kind = TextRun::SizeKind::Percent;
        value.pop_back();
    } else if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        kind = TextRun::SizeKind::Delta;
    }
    if (value.size() > 2 && value.ends_with("px")) {
        value.resize(value.size() - 2);
    }
    // from_chars accepts a leading minus but no plus.
    if (!value.empty() && value.front() == '+') {
        value.erase(0, 1);
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must use up the whole value, so 12abc is refused rather than read as 12.
    if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
        return std::nullopt;
    }
    // Only a delta may be negative; -50% and its like are refused.
    if (kind != TextRun::SizeKind::Delta && number < 0.0f) {
        return std::nullopt;
    }
    return std::make_pair(kind, number);
}

class Parser {
public:
    Parser(std::vector<TextRun>& runs, std::vector<TextLink>& links) : _runs(runs), _links(links) {}

    void Append(char32_t character) {
        _current.text.push_back(character);
        // An open link also collects its text here, across all its runs and without the tags.
        if (_link >= 0) {
            _links[static_cast<std::size_t>(_link)].text +=
                RichText::EncodeUtf8(std::u32string_view(&character, 1));
        }
    }

    bool noparse() const { return _noparse; }

    // True when the tag was understood and applied.
    bool Apply(const std::u32string& tagText) {
        const std::string tag = RichText::EncodeUtf8(tagText);
        const auto equals = tag.find('=');
        // Only the name is lowered; a link's value keeps its case.
        const std::string name = Lower(tag.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : tag.substr(equals + 1);
        const bool hasValue = equals != std::string::npos;
        // Until the closing tag comes, every other tag is refused and so shows as text.
        if (_noparse) {
            if (name == "/noparse" && !hasValue) {
                _noparse = false;
                return true;
            }
            return false;
        }
        if (hasValue) {
            if (name == "color") {
                // The value is checked before the flush, so a refused tag leaves the run and the
                // styles untouched.
                const auto color = ParseColor(value);
                if (!color) {
                    return false;
                }
                Flush();
                _colors.push_back(*color);
            } else if (name == "size") {
                const auto size = ParseSize(value);
                if (!size) {
                    return false;
                }
                Flush();
                _sizes.push_back(*size);
            } else if (name == "link") {
                Flush();
                // Links don't nest: a second one opened inside the first takes over, and a single
                // closing tag then ends linking altogether.
                _links.push_back({Unquote(value), ""});
                _link = static_cast<int>(_links.size()) - 1;
            } else {
                return false;
            }
            Restyle();
            return true;
        }
        if (name == "br" || name == "br/") {
            // The line break is an ordinary character of the current run, and of the open link's
            // text.
            Append(U'\n');
            return true;
        }
        if (name == "noparse") {
            // No flush is needed, as the style stays the same.
            _noparse = true;
            return true;
        }
        // Opening and closing tags share a depth counter, so after two b tags and one /b the text
        // is still bold.
        int* counter = name == "b" || name == "/b"   ? &_bold
                       : name == "i" || name == "/i" ? &_italic
                       : name == "u" || name == "/u" ? &_underline
                                                     : nullptr;
        if (counter != nullptr) {
            if (name.front() == '/') {
                // A closing tag with nothing open is refused and stays visible, which also keeps
                // the counter from going negative.
                if (*counter == 0) {
                    return false;
                }
                Flush();
                --*counter;
            } else {
                Flush();
                ++*counter;
            }
            Restyle();
            return true;
        }
        // Colours and sizes have separate stacks, so closing one returns to the value around it,
        // and the two kinds may overlap without being properly nested.
        if (name == "/color" || name == "/size") {
            auto popped = name == "/color" ? !_colors.empty() : !_sizes.empty();
            if (!popped) {
                return false;
            }
            Flush();
            if (name == "/color") {
                _colors.pop_back();
            } else {
                _sizes.pop_back();
            }
            Restyle();
            return true;
        }
        if (name == "/link") {
            if (_link < 0) {
                return false;
            }
            // The flush comes first, so the gathered run still carries the link's index.
            Flush();
            _link = -1;
            Restyle();
            return true;
        }
        return false;
    }

    void Flush() {
        // Adjacent tags leave no empty runs. Only the text is cleared; the style stays for what
        // follows.
        if (!_current.text.empty()) {
            _runs.push_back(_current);
            _current.text.clear();
        }
    }

private:
    // The innermost colour and size win outright. Sizes are not combined: 50% inside another 50%
    // is recorded as plain 50%.
    void Restyle() {
        _current.bold = _bold > 0;
        _current.italic = _italic > 0;
        _current.underline = _underline > 0;
        _current.color = _colors.empty() ? std::nullopt : std::optional<Color>(_colors.back());
        _current.sizeKind = _sizes.empty() ? TextRun::SizeKind::Inherit : _sizes.back().first;
        _current.sizeValue = _sizes.empty() ? 0.0f : _sizes.back().second;
        _current.link = _link;
    }

    std::vector<TextRun>& _runs;
    std::vector<TextLink>& _links;
    TextRun _current;
    int _bold = 0;
    int _italic = 0;
    int _underline = 0;
    std::vector<Color> _colors;
    std::vector<std::pair<TextRun::SizeKind, float>> _sizes;
    // An index into the links, or -1 outside a link; an index stays valid when the vector grows.
    int _link = -1;
    bool _noparse = false;
};
}  // namespace

RichText RichText::Parse(std::string_view text, bool markup) {
    RichText result;
    const std::u32string decoded = DecodeUtf8(text);
    Parser parser(result._runs, result._links);
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const char32_t character = decoded[i];
        if (markup && character == U'<') {
            const std::size_t close = decoded.find(U'>', i + 1);
            const std::size_t nextOpen = decoded.find(U'<', i + 1);
            // A tag needs a closing bracket before the next opening one and at least one character
            // between them. This keeps a stray opening bracket from swallowing a real tag further
            // on.
            if (close != std::u32string::npos && (nextOpen == std::u32string::npos || nextOpen > close) &&
                close > i + 1 && parser.Apply(decoded.substr(i + 1, close - i - 1))) {
                // The loop's increment then steps past the closing bracket.
                i = close;
                continue;
            }
        }
        // For a refused tag only the opening bracket is added here; the rest follows character by
        // character.
        parser.Append(character);
    }
    // Without this the text after the last style change would be lost.
    parser.Flush();
    return result;
}

std::string RichText::plainText() const {
    std::u32string text;
    for (const TextRun& run : _runs) {
        text += run.text;
    }
    return EncodeUtf8(text);
}

std::u32string RichText::DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        // The high bits of the lead byte give the sequence's length, and its low bits begin the
        // value.
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
        } else {
            // A continuation byte without a lead, or a byte that can't start a sequence.
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        // The sequence would run past the end, so it is refused before its missing bytes are read.
        if (i + static_cast<std::size_t>(length) > text.size()) {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        // A value written in more bytes than it needs is refused, such as C0 80 for zero.
        const bool overlong = (length == 2 && value < 0x80) || (length == 3 && value < 0x800) ||
                              (length == 4 && value < 0x10000);
        if (!valid || overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            decoded.push_back(kReplacement);
            // Only one byte is skipped, so a good character behind a broken lead survives: C3 41
            // gives a replacement character and then A.
            ++i;
            continue;
        }
        decoded.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return decoded;
}

std::string RichText::EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t value : text) {
        // Surrogates and values beyond Unicode's range have no valid UTF-8 form; replacing them
        // keeps the output well formed.
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            value = kReplacement;
        }
        if (value < 0x80) {
            encoded.push_back(static_cast<char>(value));
        } else if (value < 0x800) {
            // The mirror of the decoder: 0xE9 splits into 3 and 0x29, giving the bytes C3 A9.
            encoded.push_back(static_cast<char>(0xC0 | (value >> 6)));
            encoded.push_back(static_cast<char>(0x80 | (value & 0x3F)));
        } else if (value < 0x10000) {
            encoded.push_back(static_cast<char>(0xE0 | (value >> 12)));
            encoded.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (value & 0x3F)));
        } else {
            encoded.push_back(static_cast<char>(0xF0 | (value >> 18)));
            encoded.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (value & 0x3F)));
        }
    }
    return encoded;
}

}  // namespace engine
