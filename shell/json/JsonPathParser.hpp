#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Parses JSON text without throwing and, when it fails, says where. The library's own errors name a
// byte only; for a number beyond a double's range (1e309) the path of the field that holds it is what
// a reader of the file needs ("MarbleSkins[2].Scale").
class JsonPathParser {
public:
    struct Result {
        nlohmann::json value;  // discarded when parsing failed
        bool ok = false;
        bool numberOutOfRange = false;
        std::size_t byte = 0;  // where parsing stopped
        std::string path;      // the field being read when it stopped; empty at the top level
        std::string message;   // the library's description of the failure
    };

    static Result Parse(std::string_view text);
};
