/*
 * Derives the default content folders from the program's own location, whatever the working
 * directory.
 */
#include "standin/Options.h"

namespace tw::standin {

std::vector<std::filesystem::path> defaultContentRoots() {
    // A program at build/bin/tool gives build/content and build/generated.
    const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {buildFolder / "content", buildFolder / "generated"};
}

} // namespace tw::standin
