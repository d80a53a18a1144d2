/*
 * Cuts and joins paths as plain text, and walks, makes, replaces or deletes folders. The text
 * functions never touch the disk and accept both separators when they look for one. The folder
 * functions use the file system directly, except `filesTree`, which goes through the storage it is
 * given.
 */
#include "game/core/storage/FileUtility.h"

#include "game/core/storage/IWritableStorage.h"

#include <algorithm>
#include <filesystem>

namespace tw::FileUtility {

namespace fs = std::filesystem;

bool isSeparator(char c) {
    return c == PathSeparator || c == WindowsPathSeparator;
}

std::string combinePath(std::string_view left, std::string_view right) {
    std::string path(left);
    // An empty side adds no separator, so "" and "b" give "b". As `right` is not trimmed, "a" and
    // "/b" give "a//b".
    if (!left.empty() && !right.empty() && !isSeparator(left.back()))
        path += PathSeparator;
    return path.append(right);
}

std::string appendToPath(std::string_view sourcePath, std::string_view pathToAppend) {
    return combinePath(sourcePath, pathToAppend);
}

// Without a dot, `rfind` yields npos, and taking that many characters keeps the whole text.
std::string withoutExtension(std::string_view sourcePath) {
    return std::string(sourcePath.substr(0, sourcePath.rfind('.')));
}

std::string onlyFileName(std::string_view sourcePath) {
    // A path that ends with a separator gives an empty name: "a/b/" has nothing after the last
    // one.
    const size_t separator = sourcePath.find_last_of(Separators);
    return std::string(separator == std::string_view::npos ? sourcePath : sourcePath.substr(separator + 1));
}

std::string onlyFolderPath(std::string_view sourcePath) {
    const size_t separator = sourcePath.find_last_of(Separators);
    return separator == std::string_view::npos ? std::string() : std::string(sourcePath.substr(0, separator));
}

bool doesFileNameHaveExtension(std::string_view fileName) {
    return fileName.find('.') != std::string_view::npos;
}

std::string toUnixPath(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), WindowsPathSeparator, PathSeparator);
    return result;
}

bool isPathRelativeTo(std::string_view path, std::string_view basePath) {
    return path.starts_with(basePath);
}

std::string pathRelativeTo(std::string_view path, std::string_view basePath) {
    if (basePath.empty() || !path.starts_with(basePath))
        return std::string(path);
    // Skips the separator after the base: for "data/x" both "data" (4 + 1) and "data/" (5 + 0)
    // start at 5. When the path equals "data", `min` lowers 5 to 4 and the rest is empty; without
    // it `substr` would throw.
    const size_t start = basePath.size() + (isSeparator(basePath.back()) ? 0 : 1);
    return std::string(path.substr(std::min(start, path.size())));
}

std::vector<std::string> filesTree(IWritableStorage& storage, const std::string& path) {
    std::vector<std::string> files = storage.getFiles(path);
    for (const std::string& folder : storage.getDirectories(path)) {
        // The storage returns full paths, so only the last name is taken and joined to `path`
        // again. `WritableStorage` lists no links, which keeps the recursion from going round in a
        // circle.
        const std::vector<std::string> below = filesTree(storage, appendToPath(path, onlyFileName(folder)));
        files.insert(files.end(), below.begin(), below.end());
    }
    return files;
}

void createDirectoryForFile(const std::string& fullPathToFile) {
    const std::string folder = onlyFolderPath(fullPathToFile);
    if (!folder.empty())
        fs::create_directories(folder);
}

// A read-only file goes too: removing it needs only the right to write its folder.
void deleteDirectoryRecursive(const std::string& targetDirectory) {
    fs::remove_all(targetDirectory);
}

void copyAndReplaceDirectory(const std::string& sourcePath, const std::string& targetPath) {
    if (!fs::is_directory(sourcePath))
        return;
    // Deleted only after the source is known to exist, and before the copy, so that no old file
    // survives among the new ones. Links are copied as links.
    deleteDirectoryRecursive(targetPath);
    fs::create_directories(targetPath);
    fs::copy(sourcePath, targetPath, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

} // namespace tw::FileUtility
