// The two lists of the file server: the versions of its files, and their checksums.
#pragma once

#include "base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

/// From a server path prefix to a local one, in the order in which they are tried.
using FolderMap = StringMap<std::string>;

/// One file of the versions list.
struct BulkDownloaderTask {
    /// The path on the server, which begins with "/".
    std::string fileName;
    int fileRevision = 0;
    /// In bytes. Bundles and archives may outgrow 32 bits.
    std::int64_t fileSize = 0;
    std::string serverBaseDirectory = {};

    bool operator==(const BulkDownloaderTask&) const = default;
};
using VersionsList = List<BulkDownloaderTask>;

/// What the versions list says of one file.
struct ListedFile {
    int revision = 0;
    std::int64_t size = 0;
};

/// One file of the checksum list.
struct ResourceVerifierTask {
    /// The local path.
    std::string fileName;
    std::string fileChecksum;
};

/// A versions list as read: its entries, and the lines that begin with "/" as an entry does but are none.
struct VersionsListText {
    VersionsList entries;
    List<std::string> unreadable;
};

namespace BulkDownloaderTaskParser {
/// "<path> <revision> <size>", the revision in 32 bits and the size in 64; further words are ignored.
std::optional<BulkDownloaderTask> readEntry(std::string_view line);
/// The first line is never an entry, nor is a line that does not begin with "/".
VersionsListText read(std::string_view text);
/// The entries alone, for a list of our own, whose unreadable lines only cost their files a new download.
VersionsList deserialize(std::string_view text);
std::string serialize(const VersionsList& filesList);
std::string serializeTask(const BulkDownloaderTask& task);
} // namespace BulkDownloaderTaskParser

namespace BulkDownloaderTaskFilter {
VersionsList filterStartWith(const VersionsList& tasks, std::string_view pathStartsWith);
/// The revisions of the files in a folder. Both the folder and the keys lack the leading "/".
StringMap<int> revisionsUnder(const VersionsList& tasks, const std::string& folder);
StringMap<ListedFile> filesUnder(const VersionsList& tasks, const std::string& folder);
} // namespace BulkDownloaderTaskFilter

namespace ResourceVerifierTaskParser {
List<ResourceVerifierTask> deserialize(const FolderMap& resourcesBaseFolders, std::string_view text);
}

namespace TaskUtils {
/// The character after the prefix goes with it, be it "/" or ".". A path under no prefix stays as it is.
std::string transformToLocalPath(const std::string& serverPath, const FolderMap& resourcesBaseFolders);
/// False for a path that is absolute or climbs with "..", which no list or archive has a reason to name.
bool isPlainLocalPath(std::string_view localPath);
} // namespace TaskUtils

} // namespace tw
