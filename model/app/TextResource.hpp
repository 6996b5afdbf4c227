#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A resource line that has no "=": the whole resource cannot be read. The message is "Invalid key: "
// followed by the line.
class InvalidTextResource : public std::runtime_error {
public:
    explicit InvalidTextResource(const std::string& line) : std::runtime_error("Invalid key: " + line) {}
};

// One parsed key-value text resource, as the translators write it ("Greeting = Hello ${Name}",
// "# a comment"). Line breaks of any convention count; leading blanks and empty lines are ignored; a trailing
// backslash joins the next line; each line splits at its first "="; key and value are trimmed; "\n"
// and "\t" in a value are a line feed and a tab; a later key overrides an earlier one.
class TextResource {
public:
    TextResource() = default;

    // Throws InvalidTextResource for a line without "=".
    static TextResource Read(std::string_view text);

    bool Has(std::string_view key) const { return _values.find(key) != _values.end(); }
    // The value with every "${name}" replaced by the stored value of key name of this resource, once
    // and without substituting inside what was inserted; a placeholder naming a missing key stays
    // as typed. Nothing when the key is missing.
    std::optional<std::string> Get(std::string_view key) const;
    // The value as stored, placeholders untouched.
    std::optional<std::string> Raw(std::string_view key) const;
    std::vector<std::string> Keys() const;
    bool empty() const { return _values.empty(); }

private:
    std::map<std::string, std::string, std::less<>> _values;
};
