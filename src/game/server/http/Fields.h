#pragma once

#include <string>
#include <vector>

namespace tw {

/// The fields of a form, in order; a key may repeat. `Fields{{"uid", id}, {"v", version}}`.
class Fields : public std::vector<std::pair<std::string, std::string>> {
public:
    using vector::vector;

    void Add(std::string key, std::string value);
    /// The pairs in order; the list itself is also walked in order.
    const std::vector<std::pair<std::string, std::string>>& ToArray() const { return *this; }
};

} // namespace tw
