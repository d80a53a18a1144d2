#pragma once

#include "base/Error.h"

#include <string>
#include <string_view>

/// Whole files, by paths that are trusted: the game's storages check theirs first. Both throw on failure.
namespace tw::Files {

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

/// Creates the folders, and replaces the file in one step: a crash leaves the old one or the new, never a part.
/// Throws `WriteError`.
void write(const std::string& path, std::string_view bytes);

} // namespace tw::Files
