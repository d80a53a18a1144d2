#pragma once

#include "game/core/json/JsonMapper.h"

namespace tw {

/// Maps plain JSON text onto records and back, with keys as written and no merge commands: for packaged settings.
class IJsonParser : public virtual Object {
public:
    template <class T>
    std::string serialize(const T& item) const {
        return toJson(item).dump();
    }

    /// A new record; the fields that the text lacks keep their defaults.
    template <class T>
    Ptr<T> deserialize(std::string_view json) const {
        const Ptr<T> record = make<T>();
        populate(*record, json);
        return record;
    }

    virtual void populate(Object& record, std::string_view json) const = 0;
};

} // namespace tw
