#include "engine/device/Files.h"

#include "base/Error.h"

#include <filesystem>
#include <fstream>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tw::Files {

namespace {

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string read(const std::string& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    std::string bytes(failure ? 0 : size, '\0');
    if (failure || !std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) {
        throw Error("Cannot read " + path);
    }
    return bytes;
}

bool WriteError::isNoRoom() const {
    return _code == ENOSPC || _code == EDQUOT || _code == EFBIG;
}

bool WriteError::isForbidden() const {
    return _code == EACCES || _code == EPERM || _code == EROFS;
}

void write(const std::string& path, std::string_view bytes) {
    std::error_code folderFailure;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderFailure);
    if (folderFailure) {
        throw WriteError("Cannot make the folder of " + path + ": " + folderFailure.message(), folderFailure.value());
    }
    // A new name each time, so that the draft is never another writer's, nor a link that was left in its way.
    std::string draft = path + ".XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    const bool written =
        file >= 0 && writeAll(file, bytes) && ::fdatasync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    const int failure = errno;
    if (file >= 0) {
        ::close(file);
    }
    if (!written) {
        ::unlink(draft.c_str());
        throw WriteError("Cannot write " + path + ": " + std::generic_category().message(failure), failure);
    }
}

} // namespace tw::Files
