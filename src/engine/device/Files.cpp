#include "engine/device/Files.h"

#include "base/Error.h"

#include <algorithm>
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

/// What `mkostemp` fills in: six of the letters and digits of ASCII.
constexpr std::string_view kRandomPart = "XXXXXX";
/// Sets the drafts apart from every other file, whose names never carry it.
constexpr std::string_view kDraftMark = ".draft-";

bool isRandomPart(std::string_view text) {
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return text.size() == kRandomPart.size() && std::all_of(text.begin(), text.end(), isLetterOrDigit);
}

/// The name without its random part, and without the dot or the mark before it; empty when it has none.
std::string_view stemOf(std::string_view fileName, std::string_view separator) {
    const std::size_t tail = separator.size() + kRandomPart.size();
    if (fileName.size() <= tail || !fileName.substr(0, fileName.size() - kRandomPart.size()).ends_with(separator) ||
        !isRandomPart(fileName.substr(fileName.size() - kRandomPart.size()))) {
        return {};
    }
    return fileName.substr(0, fileName.size() - tail);
}

/// A rename is written in the folder, which a power cut may take back unless it is on the disk, though the file's own
/// bytes are.
bool syncFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    // A file system that cannot sync a folder says so with EINVAL, and has nothing to keep.
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    const int failure = errno;
    ::close(handle);
    errno = failure;
    return synced;
}

} // namespace

std::string read(const std::string& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    std::string bytes(failure ? 0 : size, '\0');
    if (failure || !std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) {
        throw ReadError("Cannot read " + path);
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
    std::string draft = path + std::string(kDraftMark) + std::string(kRandomPart);
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    const bool written =
        file >= 0 && writeAll(file, bytes) && ::fdatasync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    int failure = errno;
    if (file >= 0) {
        ::close(file);
    }
    if (!written) {
        ::unlink(draft.c_str());
        throw WriteError("Cannot write " + path + ": " + std::generic_category().message(failure), failure);
    }
    // The new file stands in place of the old already, so a failure here leaves it; but a caller that keeps a promise
    // by it, such as a sale, must not take it for kept.
    if (!syncFolder(std::filesystem::path(path).parent_path())) {
        failure = errno;
        throw WriteError("Cannot keep " + path + " on the disk: " + std::generic_category().message(failure), failure);
    }
}

bool isLeftoverDraft(const std::string& folder, std::string_view fileName) {
    if (!stemOf(fileName, kDraftMark).empty()) {
        return true;
    }
    // Without the mark, a name of that form may as well be a real file's, such as "Lit.shader": it counts only beside
    // the file that it would have replaced.
    const std::string_view stem = stemOf(fileName, ".");
    std::error_code failure;
    return !stem.empty() && std::filesystem::is_regular_file(
                                std::filesystem::symlink_status(std::filesystem::path(folder) / stem, failure));
}

std::vector<std::string> removeLeftoverDrafts(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> drafts;
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, failure), end;
         !failure && entry != end; entry.increment(failure)) {
        const fs::path& path = entry->path();
        std::error_code unreadable;
        if (entry->is_regular_file(unreadable) && !entry->is_symlink(unreadable) &&
            isLeftoverDraft(path.parent_path(), path.filename().string())) {
            drafts.push_back(path);
        }
    }
    std::vector<std::string> removed;
    for (const fs::path& draft : drafts) {
        if (fs::remove(draft, failure)) {
            removed.push_back(draft.lexically_relative(folder).string());
        }
    }
    return removed;
}

} // namespace tw::Files
