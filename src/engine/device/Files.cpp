#include "engine/device/Files.h"

#include "base/Error.h"

#include <filesystem>
#include <fstream>

namespace tw::Files {

std::string read(const std::string& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    std::string bytes(failure ? 0 : size, '\0');
    if (failure || !std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) {
        throw Error("Cannot read " + path);
    }
    return bytes;
}

void write(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), bytes.size());
    file.close();
    if (!file) {
        std::remove(draft.c_str());
        throw Error("Cannot write " + path);
    }
    std::filesystem::rename(draft, path);
}

} // namespace tw::Files
