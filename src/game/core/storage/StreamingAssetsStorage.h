// Reads the streaming files from the folder "content/streaming" beside the program, when the package has one.
#pragma once

#include "game/core/storage/IStorage.h"
#include "game/core/storage/RootFolder.h"

namespace tw {

class StreamingAssetsStorage : public IStreamingAssetsStorage {
public:
    StreamingAssetsStorage();

    std::optional<std::string> readFile(const std::string& fileName) override;
    std::optional<std::string> readText(const std::string& fileName) override;
    bool fileExists(const std::string& fileName) override;

private:
    RootFolder _streamingAssetsPath;
};

} // namespace tw
