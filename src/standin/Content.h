#pragma once

#include "standin/Json.h"

#include <filesystem>
#include <map>

namespace tw::standin {

/// The content folders, laid over each other. Nothing is read before it is needed.
/// Wherever "x.json" is asked for, the files of a folder "x.d" are merged into it in the order of their names, so that
/// several features can share a catalogue without sharing a file.
class Content {
public:
    using Listing = std::map<std::string, std::filesystem::path>;

    explicit Content(std::vector<std::filesystem::path> roots);

    /// Every file below a folder such as "bundles/heroes", by its path relative to that folder.
    Listing list(const std::string& folder) const;
    /// The names of the game data files, without the texts.
    std::vector<std::string> dataFiles() const;
    /// Throws when there is no such file.
    std::string bytes(const std::string& file) const;
    /// Parsed once and kept; null when there is no such file. Throws, naming the file, when it is not JSON.
    const Json& json(const std::string& file);
    /// The names, without ".json", of the files of a folder. Listed once and kept.
    const std::vector<std::string>& ids(const std::string& folder);
    /// The deep merge of all files of a folder.
    Json mergeFolder(const std::string& folder) const;

    void replace(const std::string& file, std::string bytes);
    /// Changes whenever a file of the folders is written, added or removed: each one's path, size and time of writing.
    std::string fingerprint() const;

private:
    std::filesystem::path locate(const std::string& file) const;

    std::vector<std::filesystem::path> _roots;
    std::map<std::string, std::string> _replaced;
    std::map<std::string, Json> _parsed;
    std::map<std::string, std::vector<std::string>> _ids;
};

/// Throws an error that names `origin` when the text is not JSON.
Json parseJson(const std::string& text, const std::string& origin);

} // namespace tw::standin
