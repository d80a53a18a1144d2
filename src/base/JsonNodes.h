#pragma once

// The shared storage behind JSON arrays and objects. Only `Json` and its reader include this.

#include "base/Json.h"

#include <atomic>

namespace tw {

struct Json::ArrayNode {
    std::atomic<int> owners = 1;
    std::vector<Json> items;
};

/// Members in insertion order. Most objects are small and are searched in a line; a large one also gets a hash index.
struct Json::ObjectNode {
    std::atomic<int> owners = 1;
    std::vector<JsonMember> members;

    JsonMember* find(std::string_view key);
    /// The key must be new.
    Json& append(std::string key, Json value);
    void reindex();

private:
    std::size_t firstSlot(std::string_view key) const;
    void index(std::size_t position);

    std::vector<std::uint32_t> _slots; ///< open addressing; a position in `members` plus one, or 0 when free
};

} // namespace tw
