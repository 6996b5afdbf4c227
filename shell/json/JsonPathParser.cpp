/*
 * Builds a JSON document from parser events while tracking the position in it, so that a failure
 * can be reported with a field path. A stack holds one frame for each object or array still open:
 * keys are noted as they arrive, and finished values move an array's index on. When the library
 * reports an error, the stack is turned into a path and stored in the result that Parse returns.
 */
#include "shell/json/JsonPathParser.hpp"

#include <type_traits>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using DomParser = nlohmann::detail::json_sax_dom_parser<json>;

// The library's DOM builder with a record of where in the document each event falls. The library
// calls these members by name through the handler's own type, so hiding the base's is enough.
class TrackingDomParser : public DomParser {
public:
    // Both references point into the same Result, which must outlive this handler. With exceptions
    // off, the base reports an error by returning false, which ends the parse.
    TrackingDomParser(json& result, JsonPathParser::Result& outcome)
        : DomParser(result, /*allow_exceptions=*/false), _outcome(outcome) {}

    bool null() { return Done(DomParser::null()); }
    bool boolean(bool value) { return Done(DomParser::boolean(value)); }
    bool number_integer(json::number_integer_t value) { return Done(DomParser::number_integer(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Done(DomParser::number_unsigned(value)); }
    bool number_float(json::number_float_t value, const std::string& text) {
        return Done(DomParser::number_float(value, text));
    }
    bool string(std::string& value) { return Done(DomParser::string(value)); }
    bool binary(json::binary_t& value) { return Done(DomParser::binary(value)); }

    bool start_object(std::size_t size) {
        _frames.push_back({false, {}, 0});
        return DomParser::start_object(size);
    }
    // Stored before the value is read, so an error in that value already finds its key in the
    // frame.
    bool key(std::string& name) {
        _frames.back().key = name;
        return DomParser::key(name);
    }
    bool end_object() {
        // The frame goes before Done runs, so that Done counts the finished object in the array
        // around it.
        _frames.pop_back();
        return Done(DomParser::end_object());
    }
    bool start_array(std::size_t size) {
        _frames.push_back({true, {}, 0});
        return DomParser::start_array(size);
    }
    bool end_array() {
        _frames.pop_back();
        return Done(DomParser::end_array());
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& error) {
        // The library passes the concrete exception type, which tells a number too large for a
        // double from a syntax error.
        _outcome.numberOutOfRange = std::is_same_v<Exception, nlohmann::detail::out_of_range>;
        _outcome.byte = position;
        _outcome.message = error.what();
        _outcome.path = Path();
        return DomParser::parse_error(position, lastToken, error);
    }

private:
    struct Frame {
        bool array;
        std::string key;    // in an object: the latest key
        std::size_t index;  // in an array: the element being read
    };

    // Runs after a complete value, so the index names the element read next: in [1, 2, 1e309] it
    // is 2 when the third number fails.
    bool Done(bool keepGoing) {
        if (!_frames.empty() && _frames.back().array) {
            ++_frames.back().index;
        }
        return keepGoing;
    }

    // Built by appending: GCC 12 warns falsely about concatenating a literal and a string here.
    std::string Path() const {
        // With an object at key "Skins", an array at index 2 and an object at key "Scale" open,
        // this gives "Skins", "Skins[2]", then "Skins[2].Scale". An object whose first key has not
        // been read adds nothing.
        std::string path;
        for (const Frame& frame : _frames) {
            if (frame.array) {
                path.append("[").append(std::to_string(frame.index)).append("]");
            } else if (!frame.key.empty()) {
                if (!path.empty()) {
                    path.append(".");
                }
                path.append(frame.key);
            }
        }
        return path;
    }

    JsonPathParser::Result& _outcome;
    std::vector<Frame> _frames;
};

}  // namespace

JsonPathParser::Result JsonPathParser::Parse(std::string_view text) {
    Result outcome;
    TrackingDomParser parser(outcome.value, outcome);
    outcome.ok = json::sax_parse(text, &parser) && !outcome.value.is_discarded();
    if (!outcome.ok) {
        // The builder may have stored some values before the error; replacing them keeps a partial
        // document from reaching the caller.
        outcome.value = json(json::value_t::discarded);
        if (outcome.message.empty()) {
            outcome.message = "no value";
        }
    }
    return outcome;
}
