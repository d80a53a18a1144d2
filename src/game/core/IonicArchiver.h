#pragma once

#include "game/core/IArchiver.h"

namespace tw {

/// The archiver over zlib. It has no state, so any thread may use it.
class IonicArchiver : public IArchiver {
public:
    std::string decompressZlib(std::string_view bytes, std::size_t maxSize = kDefaultMaxSize) override;
};

} // namespace tw
