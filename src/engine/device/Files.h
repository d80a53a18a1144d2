#pragma once

#include <string>
#include <string_view>

/// Whole files, by paths that are trusted: the game's storages check theirs first. Both throw on failure.
namespace tw::Files {

std::string read(const std::string& path);
/// Creates the folders, and replaces the file in one step: a crash leaves the old one or the new, never a part.
void write(const std::string& path, std::string_view bytes);

} // namespace tw::Files
