#pragma once

#include <map>
#include <string>

namespace engine {

// A push message as the messaging SDK delivers it.
class PushMessage {
public:
    std::string MessageId;
    std::string From;
    std::string Title;
    std::string Body;
    std::map<std::string, std::string> Data;
};

}  // namespace engine
