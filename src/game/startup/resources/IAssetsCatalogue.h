#pragma once

#include "base/Object.h"
#include "base/OrderedMap.h"

#include <optional>
#include <string>

namespace tw {

/// Which asset bundles make up each stage of the content. A stage is a level here, and the player's bundles part
/// elsewhere. Without a readable catalogue there are no levels.
class IAssetsCatalogue : public virtual Object {
public:
    /// The names of each level's own bundles, in the order of the levels. A copy: its readers only compare positions.
    virtual StringMap<List<std::string>> catalogue() const = 0;
    virtual List<std::string> levels() const = 0;
    /// The sorted paths ("level/name") of this level's bundles and of all before it; nothing for an unknown level.
    virtual std::optional<List<std::string>> bundlesForLevel(const std::string& level) = 0;
    /// The bundle's path, if that level lists it.
    virtual std::optional<std::string> getBundle(const std::string& level, const std::string& bundle) const = 0;
    virtual void read() = 0;
};

} // namespace tw
