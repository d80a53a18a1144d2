// The writable data folder of the device.
#pragma once

#include "base/Ptr.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/core/storage/RootFolder.h"

namespace tw {

class ILog;
class IPlatformStuff;
class LocalFaults;

class WritableStorage : public IWritableStorage {
public:
    // No field keeps `platformStuff`, so the methods can't reach it directly once construction is
    // over.
    WritableStorage(Ptr<ILog> log, Ptr<IPlatformStuff> platformStuff, Ptr<LocalFaults> faults);

    std::string writablePath() override;
    void createDirectory(const std::string& path) override;
    // `data` is a view: the caller's bytes must stay alive until the call returns, and they may
    // include zeros.
    bool writeFile(const std::string& fileName, std::string_view data) override;
    bool writeText(const std::string& fileName, std::string_view text) override;
    void removeFile(const std::string& fileName) override;
    void removeDirectory(const std::string& directoryPath) override;
    // Sizes have 64 bits, so a total above 2 GB still fits.
    int64_t fileSize(const std::string& filePath) override;
    int64_t directorySize(const std::string& directoryPath) override;
    List<std::string> getFiles(const std::string& relativePath) override;
    List<std::string> getDirectories(const std::string& relativePath) override;
    // An optional can tell an empty file, which is an empty string, from having no result at all.
    std::optional<std::string> readFile(const std::string& fileName) override;
    std::optional<std::string> readText(const std::string& fileName) override;
    bool fileExists(const std::string& fileName) override;
    void removeLinks() override;

private:
    enum class EntryKind { File, Folder };

    void makeRoomForSaves();
    // The result may hold no path, so a caller must check it before use.
    std::optional<std::string> resolve(const std::string& name) const;
    List<std::string> list(const std::string& folder, EntryKind kind) const;

    Ptr<ILog> _log;
    Ptr<LocalFaults> _faults;
    // Declared last and therefore built last, after `_log` and `_faults`, whatever order an
    // initializer list names.
    RootFolder _baseDirectory;
};

} // namespace tw
