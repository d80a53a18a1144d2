#pragma once

#include "base/Object.h"

namespace tw {

/// Keeps the parsed node documents, by file name.
class INodeModelsCacheManager : public virtual Object {
public:
    virtual void clearCache() = 0;
};

} // namespace tw
