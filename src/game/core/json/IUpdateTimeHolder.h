#pragma once

#include "base/DateTime.h"
#include "base/Object.h"

#include <optional>
#include <string>

namespace tw {

/// A record that the merge stamps with the client's time, so that a countdown from the server can run on locally.
class IUpdateTimeHolder : public virtual Object {
public:
    /// Only a diff that holds this key stamps the record; with none, every merge does.
    virtual std::optional<std::string> triggerFieldName() const = 0;

    /// In UTC.
    DateTime updatedOnClient;
};

} // namespace tw
