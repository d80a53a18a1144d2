#pragma once

#include "base/Object.h"

#include <string>
#include <string_view>

namespace tw {

/// Inflates compressed server packets and localization files.
class IArchiver : public virtual Object {
public:
    static constexpr std::size_t kDefaultMaxSize = 64 << 20;

    /// Throws when the bytes are not one whole zlib stream, or would inflate to more than `maxSize` bytes: a few
    /// bytes off the wire may inflate to gigabytes. Absent bytes are the callers' to handle, as their reads give
    /// nothing rather than an empty text.
    virtual std::string decompressZlib(std::string_view bytes, std::size_t maxSize = kDefaultMaxSize) = 0;
};

} // namespace tw
