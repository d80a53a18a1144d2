// Synthesises the game's sounds and music. The groups and playlists that name them are in content/packaged/Audio.

#include <cstdio>
#include <exception>

#include "SoundFolder.h"

int main(int argc, char** argv) {
    using namespace tw::sounds;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const SoundFolder folder(std::filesystem::path(argv[1]) / "packaged" / "Sounds");
        makeInterfaceSounds(folder);
        makeBattleSounds(folder);
        makeSeaSounds(folder);
        makeMusic(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
