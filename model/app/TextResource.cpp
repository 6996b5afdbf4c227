/*
 * Parses key-value text into a map and answers lookups from it. Read works on the lines that Lines
 * cuts, joins continuations, splits key from value and stores the value with its placeholders
 * untouched. Get fills them at lookup, so an entry may name a key defined further down, and an
 * override also reaches the texts that refer to it.
 */
#include "model/app/TextResource.hpp"

#include <utility>

#include "model/contexts/StringExtensions.hpp"

namespace {

// Only space characters count as leading blanks; a tab keeps the line as it is.
std::string_view TrimLeadingSpaces(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

// Lines at line feeds after every CR LF and lone CR became a line feed; empty lines dropped.
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into the caller's text and are valid only as long as it is.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            lines.push_back(text.substr(start, end - start));
        }
        // A CR LF pair is one break; either character alone is one too.
        start = end + ((text.substr(end, 2) == "\r\n") ? 2 : 1);
    }
    return lines;
}

}  // namespace

TextResource TextResource::Read(std::string_view text) {
    TextResource resource;
    const std::vector<std::string_view> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line(TrimLeadingSpaces(lines[i]));
        // A line of blanks only is as empty as an empty one.
        if (line.empty() || line.front() == '#') {
            // Comments are skipped before joining, so a backslash at the end of one does not
            // swallow the next line.
            continue;
        }
        // Repeats because the joined piece may end in a backslash too. "A = one \" followed by "
        // two" gives "A = one two".
        while (!line.empty() && line.back() == '\\') {
            line.pop_back();
            if (i + 1 < lines.size()) {
                line += TrimLeadingSpaces(lines[++i]);
            }
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            throw InvalidTextResource(line);
        }
        // Trimming comes before the escapes are replaced, so a line feed written as "\n" at the
        // end of a value survives.
        std::string value(StringExtensions::Trim(std::string_view(line).substr(equals + 1)));
        value = StringExtensions::ReplaceAll(StringExtensions::ReplaceAll(std::move(value), "\\n", "\n"),
                                             "\\t", "\t");
        resource._values.insert_or_assign(
            std::string(StringExtensions::Trim(std::string_view(line).substr(0, equals))), std::move(value));
    }
    return resource;
}

std::optional<std::string> TextResource::Raw(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    return found->second;
}

// With Name = Bob, "Hello ${Name}!" has open 6 and close 12: "Hello " is copied, "Bob" added, and
// the scan resumes at 13 with "!".
std::optional<std::string> TextResource::Get(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    const std::string& stored = found->second;
    std::string result;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = stored.find("${", from);
        // Without an opening mark the second search is skipped, since npos + 2 would wrap round to
        // 1.
        const std::size_t close = open == std::string::npos ? open : stored.find('}', open + 2);
        if (close == std::string::npos) {
            result.append(stored, from);
            return result;
        }
        result.append(stored, from, open - from);
        const std::string_view name = std::string_view(stored).substr(open + 2, close - open - 2);
        const auto named = _values.find(name);
        if (named != _values.end()) {
            // Inserted text is not scanned again, so a value that names its own key cannot loop.
            result += named->second;
        } else {
            result.append(stored, open, close + 1 - open);
        }
        from = close + 1;
    }
}

std::vector<std::string> TextResource::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) {
        keys.push_back(key);
    }
    return keys;
}
