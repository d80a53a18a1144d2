#pragma once

#include <string>
#include <vector>

namespace tw {

/// The fields of a form, in order; a key may repeat. `Fields{{"uid", id}, {"v", version}}`.
class Fields : public std::vector<std::pair<std::string, std::string>> {
public:
    using vector::vector;

    void Add(std::string key, std::string value);
};

} // namespace tw
