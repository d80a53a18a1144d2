#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tw::standin {

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Only its owner may read it.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// A new folder in the system's temporary folder, removed with everything in it at destruction.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace tw::standin
