#pragma once

namespace engine {

// Which membership changes of a group a collector gathers.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

}  // namespace engine
