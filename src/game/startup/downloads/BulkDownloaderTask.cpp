/*
 * Converts the versions list and the checksum list between text and records, picks entries by
 * path, and maps server paths to local ones. The functions keep no state. Every reading of a
 * versions list goes through `read`, which splits the text into lines and hands each candidate to
 * `readEntry`; `serialize` writes a text that `read` accepts again.
 */
#include "game/startup/downloads/BulkDownloaderTask.h"

#include "base/Format.h"
#include "base/Text.h"

namespace tw {
namespace {

// The end is trimmed first, so that the carriage return of a CRLF line does not cling to the last
// word and spoil a number or a checksum.
List<std::string> wordsOf(std::string_view line) {
    return text::split(text::trimEnd(line), ' ');
}

} // namespace

// "/s/a.bin 12 2048" gives revision 12 and size 2048. A path cannot contain a space: in "/s/a b 3
// 40" the second word is "b", which is no number, and the line is refused.
std::optional<BulkDownloaderTask> BulkDownloaderTaskParser::readEntry(std::string_view line) {
    const List<std::string> words = wordsOf(line);
    if (words.count() < 3) {
        return std::nullopt;
    }
    const std::optional<int> revision = text::tryParseInt(words[1]);
    const std::optional<std::int64_t> size = text::tryParseLong(words[2]);
    if (!revision || !size) {
        return std::nullopt;
    }
    return BulkDownloaderTask{words[0], revision.value(), size.value()};
}

VersionsListText BulkDownloaderTaskParser::read(std::string_view text) {
    // The list ends where no space follows: what comes after could hold no entry, and is no unreadable one either.
    const std::size_t lastSpace = text.rfind(' ');
    VersionsListText list;
    // `end` is the newline before the line to be read next, which is why the first line is passed
    // over.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos && lastSpace != std::string_view::npos;) {
        const std::size_t start = end + 1;
        // A final "/b" with no space after it ends the scan here, while a final "/b 7" goes on and
        // is recorded as unreadable.
        if (start > lastSpace) {
            break;
        }
        end = text.find('\n', start);
        const std::string line(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (!line.starts_with('/')) {
            continue;
        }
        if (std::optional<BulkDownloaderTask> entry = readEntry(line)) {
            list.entries.push_back(std::move(entry.value()));
        } else {
            list.unreadable.push_back(line);
        }
    }
    return list;
}

VersionsList BulkDownloaderTaskParser::deserialize(std::string_view text) {
    return read(text).entries;
}

std::string BulkDownloaderTaskParser::serialize(const VersionsList& filesList) {
    // These newlines stand where `read` expects the first line, which it skips; without them the
    // first entry would be lost on the next reading.
    std::string text = "\n\n";
    for (const BulkDownloaderTask& task : filesList) {
        text += serializeTask(task) + '\n';
    }
    return text;
}

// `serverBaseDirectory` is not written, so it is empty after a round trip.
std::string BulkDownloaderTaskParser::serializeTask(const BulkDownloaderTask& task) {
    return format("{0} {1} {2}", task.fileName, task.fileRevision, task.fileSize);
}

// This compares characters, not folders: "/a/b" also matches "/a/bc/x", unless the prefix ends
// with "/".
VersionsList BulkDownloaderTaskFilter::filterStartWith(const VersionsList& tasks, std::string_view pathStartsWith) {
    return tasks.filter([&](const BulkDownloaderTask& task) { return task.fileName.starts_with(pathStartsWith); });
}

StringMap<int> BulkDownloaderTaskFilter::revisionsUnder(const VersionsList& tasks, const std::string& folder) {
    StringMap<int> revisions;
    for (const auto& [path, file] : filesUnder(tasks, folder)) {
        revisions.set(path, file.revision);
    }
    return revisions;
}

StringMap<ListedFile> BulkDownloaderTaskFilter::filesUnder(const VersionsList& tasks, const std::string& folder) {
    StringMap<ListedFile> files;
    for (const BulkDownloaderTask& task : filterStartWith(tasks, "/" + folder)) {
        // The filter has matched a leading "/", so there is a first character to cut off.
        files.set(task.fileName.substr(1), {task.fileRevision, task.fileSize});
    }
    return files;
}

// Unlike `read`, this takes the first line as well. Lines of fewer than two words, such as the
// blank one after a last newline, are dropped silently.
List<ResourceVerifierTask> ResourceVerifierTaskParser::deserialize(const FolderMap& resourcesBaseFolders,
                                                                   std::string_view text) {
    List<ResourceVerifierTask> tasks;
    for (const std::string& line : text::split(text, '\n')) {
        const List<std::string> words = wordsOf(line);
        if (words.count() >= 2) {
            tasks.push_back({TaskUtils::transformToLocalPath(words[0], resourcesBaseFolders), words[1]});
        }
    }
    return tasks;
}

std::string TaskUtils::transformToLocalPath(const std::string& serverPath, const FolderMap& resourcesBaseFolders) {
    // The first matching prefix wins, so a longer prefix has to come before a shorter one that it
    // begins with.
    for (const auto& [serverPrefix, localPrefix] : resourcesBaseFolders) {
        if (serverPath.starts_with(serverPrefix)) {
            // With "/s/data" mapped to "data/", "/s/data/x.txt" becomes "data/x.txt": the local
            // prefix must bring its own separator. `std::min` covers a path equal to the prefix,
            // where `substr` would otherwise start past the end and throw.
            return localPrefix + serverPath.substr(std::min(serverPrefix.size() + 1, serverPath.size()));
        }
    }
    return serverPath;
}

bool TaskUtils::isPlainLocalPath(std::string_view localPath) {
    const List<std::string> parts = text::splitAny(localPath, "/\\");
    // A leading separator makes the first part empty. Only a whole part ".." is refused, so
    // "a/../b" fails but "a..b" passes.
    return !parts.front().empty() && !parts.contains("..");
}

} // namespace tw
