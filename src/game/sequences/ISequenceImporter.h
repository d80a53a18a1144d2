#pragma once

#include "base/Object.h"

#include <string>

namespace tw {

/// Reads the cutscene sequences of battles.
class ISequenceImporter : public virtual Object {
public:
    /// An empty folder or index name stands for the default one.
    virtual void loadSequences(const std::string& baseFolderPath, const std::string& indexFileName) = 0;
};

} // namespace tw
