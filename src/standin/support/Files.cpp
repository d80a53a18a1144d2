#include "standin/support/Files.h"

#include "standin/support/Codec.h"

#include <fstream>

namespace tw::standin {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("Cannot read " + path.string());
    return bytes;
}

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
    fs::rename(draft, path);
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / ("tidewell-standin-" + randomSecret())) {
    fs::create_directory(_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace tw::standin
