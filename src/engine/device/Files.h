#pragma once

#include "base/Error.h"

#include <string>
#include <string_view>
#include <vector>

/// Whole files, by paths that are trusted: the game's storages check theirs first. Both throw on failure.
namespace tw::Files {

/// Why a file could not be read: it is missing, is no file, or may not be opened. Its bytes are not in question.
class ReadError : public Error {
public:
    using Error::Error;
};

/// Throws `ReadError`.
std::string read(const std::string& path);
/// Why a file could not be written, with the system's error number.
class WriteError : public Error {
public:
    WriteError(const std::string& message, int code) : Error(message), _code(code) {}
    int code() const { return _code; }
    /// The device has no room, or the file may grow no larger.
    bool isNoRoom() const;
    /// The folder may not be written, or lies on a read-only disk.
    bool isForbidden() const;

private:
    int _code;
};

/// Creates the folders, and replaces the file in one step: a crash leaves the old one or the new, never a part, and
/// once it has returned a power cut leaves the new one. Throws `WriteError`. What a crash does leave is a draft beside
/// the file, which `removeLeftoverDrafts` clears.
void write(const std::string& path, std::string_view bytes);

/// Whether a file of that name, in that folder, is a draft that `write` left: "<name>.draft-" and six letters or
/// digits, or, as earlier versions named them, "<name>." and six letters or digits beside the file "<name>" itself.
bool isLeftoverDraft(const std::string& folder, std::string_view fileName);
/// Removes the drafts in the folder and beneath it, never following a link. Call it before anything writes there:
/// a draft that is being written looks no different. Gives their paths, relative to the folder.
std::vector<std::string> removeLeftoverDrafts(const std::string& folder);

} // namespace tw::Files
