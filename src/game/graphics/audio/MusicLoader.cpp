/*
 * Puts each listed playlist on its clip and volume when the scene starts. The loop uses one index
 * for three lists, which is why checkContent throws when their lengths differ.
 */
#include "game/graphics/audio/MusicLoader.h"

#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Playlist.h"
#include "engine/scene/Console.h"

namespace tw {

TW_FIELDS(MusicLoader, playlistsName, clipName, volume);

void MusicLoader::checkContent() const {
    if (clipName.count() != playlistsName.count() || volume.count() != playlistsName.count()) {
        throw Error("each playlist needs one clip and one volume");
    }
}

void MusicLoader::whenStarted() {
    if (!Audio::isReady()) {
        return;
    }
    for (int i = 0; i < playlistsName.count(); ++i) {
        const Ref<Playlist> playlist = Playlist::find(playlistsName[i]);
        const Ptr<AudioClip> current = playlist ? playlist->currentClip() : nullptr;
        // A playlist that is skipped here also keeps its present volume.
        if (current && text::equalsIgnoreCase(current->name(), clipName[i])) {
            continue;
        }
        // A missing playlist and a clip that will not play end in the same error, and the loop
        // goes on with the next entry.
        if (playlist && playlist->play(clipName[i])) {
            playlist->setVolume(volume[i]);
        } else {
            Console::error("There is no playlist '" + playlistsName[i] + "' with the clip '" + clipName[i] + "'");
        }
    }
}

} // namespace tw
