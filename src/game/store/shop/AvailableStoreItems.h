#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Object.h"

#include <optional>
#include <string>

namespace tw {

/// The items that a tutorial step leaves available in the shop. It is a service, so that every store model sees it.
class AvailableStoreItems : public virtual Object {
public:
    /// Absent when everything is available.
    using Ids = std::optional<List<std::string>>;

    Event<> onUpdated;

    const Ids& ids() const { return _ids; }
    void setIds(Ids ids) {
        _ids = std::move(ids);
        onUpdated();
    }

private:
    Ids _ids;
};

} // namespace tw
