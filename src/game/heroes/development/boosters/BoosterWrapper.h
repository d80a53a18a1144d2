#pragma once

#include "base/Record.h"

namespace tw {

class RecompenseHandle;

/// One booster on its way to the booster screen.
struct BoosterWrapper : Record {
    std::string boosterId;
    bool isOpened = false;
    Ptr<RecompenseHandle> handle; // what it gave, once opened
};

} // namespace tw
