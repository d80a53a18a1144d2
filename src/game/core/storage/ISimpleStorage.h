// JSON files read into trees or records. A file that is missing, empty or malformed is logged and gives nothing.
#pragma once

#include "game/core/json/MergeObjectUtility.h"

namespace tw {

class ISimpleStorage : public virtual Object {
public:
    /// The file's object with its dotted keys expanded, or null.
    virtual Json readJson(const std::string& fileName) = 0;

    template <class T>
    Ptr<T> readObject(const std::string& fileName) {
        return MergeObjectUtility::asObject<T>(readJson(fileName));
    }
};

/// Over the writable data folder, which holds the downloaded game data.
class ISimpleDiskStorage : public virtual ISimpleStorage {};

/// Over the packaged resources.
class ISimpleResourcesStorage : public virtual ISimpleStorage {};

} // namespace tw
