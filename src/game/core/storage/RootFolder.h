// A folder that paths cannot leave. Many file names come from downloaded data, so every storage resolves its names
// here: "..", absolute paths and links are fine as long as they end up inside the root.
#pragma once

#include <optional>
#include <string>

namespace tw {

class RootFolder {
public:
    explicit RootFolder(const std::string& path);

    const std::string& path() const { return _path; }

    /// The full path for a name relative to the root, or for a full path; nothing when it leads outside.
    std::optional<std::string> resolve(const std::string& name) const;

private:
    std::string _path;
};

/// The content of a regular file, or nothing when there is none to read.
std::optional<std::string> readWholeFile(const std::string& fullPath);

/// Turns the bytes of a text file into UTF-8: a byte-order mark selects the encoding and is dropped.
std::optional<std::string> decodeTextFile(std::optional<std::string> bytes);

} // namespace tw
