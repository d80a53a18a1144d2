// Reads what a native helper hands back as a block of fixed-layout records.
#pragma once

#include "base/List.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace tw {

class PluginsUtility {
public:
    /// `length` records laid out one after another from `source`; none, without reading, for a null source or a zero
    /// length. A negative length is the caller's error.
    template <class T>
    static List<T> marshalArray(const void* source, int length) {
        static_assert(std::is_trivially_copyable_v<T>, "a native record is plain data");
        if (length < 0)
            throw std::invalid_argument("a negative count of native records");
        List<T> records;
        if (!source || length == 0)
            return records;
        const auto* bytes = static_cast<const unsigned char*>(source);
        for (int index = 0; index < length; ++index) {
            T record;
            std::memcpy(&record, bytes + static_cast<std::size_t>(index) * sizeof(T), sizeof(T));
            records.push_back(record);
        }
        return records;
    }
};

} // namespace tw
