// The text resources packaged with the client, by name without extension ("Settings/LocalSettings").
#pragma once

#include "game/core/storage/IStorage.h"

namespace tw {

class ResourceLoader : public IStorage {
public:
    std::optional<std::string> readFile(const std::string& fileName) override;
    std::optional<std::string> readText(const std::string& fileName) override;
    bool fileExists(const std::string& fileName) override;
};

} // namespace tw
