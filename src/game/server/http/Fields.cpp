#include "game/server/http/Fields.h"

namespace tw {

// Out of line: inlined into a long run of calls, it makes g++ 12 warn of an overread that cannot happen.
void Fields::Add(std::string key, std::string value) {
    emplace_back(std::move(key), std::move(value));
}

} // namespace tw
