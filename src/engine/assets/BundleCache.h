#pragma once

#include "base/Ptr.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

class AssetBundle;

/// Downloaded bundles by name and version, in the device's cache folder. Any text serves as a name: it is hashed, never
/// joined into a path.
namespace BundleCache {

bool contains(std::string_view name, int version);
/// Opens a downloaded archive and keeps it. Bytes that are no archive throw and are not kept; when the disk takes no
/// more, that is logged and the bundle still serves.
Ptr<AssetBundle> store(std::string_view name, int version, std::string bytes);
/// Empty when the version is not held. A damaged file is dropped, and counts as not held.
Ptr<AssetBundle> open(std::string_view name, int version);

// Open bundles are not affected.
void removeAllVersions(std::string_view name);
void clear();

std::int64_t bytesUsed();

} // namespace BundleCache

} // namespace tw
