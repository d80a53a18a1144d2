#pragma once

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "game/core/json/JsonMapper.h"

namespace tw {

/// Reads the game's dialect of JSON (server packets, data files, saves) into a tree, and writes trees and records.
class IJsonToDictionary : public virtual Object {
public:
    /// The object of the text; blank text gives an empty one, and anything else throws. A dotted key becomes nested
    /// objects with its merge command on the leaf ("=a.b" is "=b" inside "a"), and "params" is read as "parameters".
    /// With `ignoreFlatJson` keys stay as written, except within arrays.
    virtual Json parse(std::string_view jsonText, bool ignoreFlatJson = false) const = 0;
    /// The same with further key renames; one that the dialect already has is an error.
    virtual Json parse(std::string_view jsonText, const StringMap<std::string>& replace) const = 0;

    /// Compact text of a tree, a record, or a list or map of these. Absent members are written as null.
    template <class T>
    std::string serialize(const T& source) const {
        return toJson(source).dump();
    }
};

} // namespace tw
