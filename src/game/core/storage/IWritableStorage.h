// The data folder, the only place where the game writes. Every operation takes a name relative to it or a full path
// inside it; a path that leads outside is refused with a logged error and counts as missing. Any thread may call.
#pragma once

#include "base/List.h"
#include "game/core/storage/IStorage.h"

#include <string_view>

namespace tw {

class IWritableStorage : public IStorage {
public:
    /// The full path of the folder, which is created when missing.
    virtual std::string writablePath() = 0;
    virtual void createDirectory(const std::string& path) = 0;

    /// Creates missing folders. After a failure, which is logged, the file keeps its old content.
    virtual bool writeFile(const std::string& fileName, std::string_view data) = 0;
    virtual bool writeText(const std::string& fileName, std::string_view text) = 0;

    virtual void removeFile(const std::string& fileName) = 0;
    virtual void removeDirectory(const std::string& directoryPath) = 0;

    /// In bytes; 0 for what is missing.
    virtual int64_t fileSize(const std::string& filePath) = 0;
    virtual int64_t directorySize(const std::string& directoryPath) = 0;

    /// Full paths of what lies directly in the folder, sorted; none when the folder is missing.
    virtual List<std::string> getFiles(const std::string& relativePath) = 0;
    virtual List<std::string> getDirectories(const std::string& relativePath) = 0;

    /// Removes every link in the folder and below it, never what a link leads to, and logs each. The folder is the
    /// game's own, so a link there was never put there by the game, and it would keep its file from being written.
    virtual void removeLinks() = 0;
};

} // namespace tw
