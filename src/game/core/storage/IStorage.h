// Read-only files by name. The container's `IStorage` holds the resources packaged with the client.
#pragma once

#include "base/Object.h"

#include <optional>
#include <string>

namespace tw {

class IStorage : public virtual Object {
public:
    /// The bytes, or nothing when there is no such file.
    virtual std::optional<std::string> readFile(const std::string& fileName) = 0;
    /// The content as UTF-8 without a byte-order mark, or nothing when there is no such file.
    virtual std::optional<std::string> readText(const std::string& fileName) = 0;
    virtual bool fileExists(const std::string& fileName) = 0;
};

/// The files that the application package carries as they are, such as bundles that ship with it.
class IStreamingAssetsStorage : public IStorage {};

} // namespace tw
