#pragma once

#include "base/Object.h"
#include "base/Ptr.h"

#include <string>

namespace tw {

struct NodeSequenceModel;

/// Keeps the parsed node documents, by file name. All readers share them, and none may change one.
class INodeModelsCacheManager : public virtual Object {
public:
    /// Throws for a key that it has.
    virtual void addNodeModel(const std::string& key, Ptr<NodeSequenceModel> value) = 0;
    virtual Ptr<NodeSequenceModel> getCachedModel(const std::string& key) const = 0;
    virtual void clearCache() = 0;
};

} // namespace tw
