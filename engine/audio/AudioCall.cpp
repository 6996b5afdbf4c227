/*
 * Writes a call on one line in braces, such as {music Play "theme" value 0 pitch 1}.
 */
#include "engine/audio/AudioCall.hpp"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
    return out << '{' << call.source << ' ' << call.call << " \"" << call.clip << "\" value " << call.value
               << " pitch " << call.pitch << '}';
}

}  // namespace engine
