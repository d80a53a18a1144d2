// Operations on paths as text, and on whole folders. Nothing here checks where a path leads: names that come from
// outside go through a storage, which keeps them inside its root.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class IWritableStorage;

namespace FileUtility {

inline constexpr char PathSeparator = '/';
inline constexpr char WindowsPathSeparator = '\\';
inline constexpr std::string_view Separators = "/\\";

bool isSeparator(char c);
/// Joins with one "/" unless `left` ends with a separator. Nothing is trimmed from `right`. Serves for URLs too.
std::string combinePath(std::string_view left, std::string_view right);
std::string appendToPath(std::string_view sourcePath, std::string_view pathToAppend);
/// Cuts at the last dot, even one in a folder's name.
std::string withoutExtension(std::string_view sourcePath);
std::string onlyFileName(std::string_view sourcePath);
std::string onlyFolderPath(std::string_view sourcePath);
bool doesFileNameHaveExtension(std::string_view fileName);
std::string toUnixPath(std::string_view path);
bool isPathRelativeTo(std::string_view path, std::string_view basePath);
/// The rest of `path` after `basePath`, or `path` itself when it lies elsewhere.
std::string pathRelativeTo(std::string_view path, std::string_view basePath);

/// The full paths of all files in and below a folder of the storage.
std::vector<std::string> filesTree(IWritableStorage& storage, const std::string& path);

void createDirectoryForFile(const std::string& fullPathToFile);
void deleteDirectoryRecursive(const std::string& targetDirectory);
/// Does nothing when the source is not a folder.
void copyAndReplaceDirectory(const std::string& sourcePath, const std::string& targetPath);

} // namespace FileUtility
} // namespace tw
