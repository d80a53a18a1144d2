/*
 * Picks one of a group's clips, starts it in the mixer and keeps its levels in step with the
 * object it comes from. `play` settles the clip, the pitch and the first levels and notes the
 * sound in `_playing`; `lateUpdate` drops ended entries and sets new levels for those with a
 * source. Clips are looked up on first use and kept in `_clips`.
 */
#include "engine/audio/SoundGroup.h"

#include "base/Random.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Transform.h"

namespace tw {
namespace {

/// A sound that is all in one ear is tiring on headphones.
constexpr float kWidestPan = 0.6f;
constexpr float kUnloadFade = 0.5f;

// Matches the variation, an underscore and then nothing but digits. In "step_12" the last
// character that is no digit is at 4, the length of "step". For plain "step" it is at 3, which
// ends the test before the name is read past its end.
bool isTakeOf(std::string_view name, std::string_view variation) {
    return name.starts_with(variation) && name.find_last_not_of("0123456789") == variation.size() &&
           name[variation.size()] == '_';
}

List<Ptr<AudioClip>> findSounds(const std::string& name) {
    List<Ptr<AudioClip>> found = Assets::findAll<AudioClip>(name);
    // Numbering goes on from what was found: after a single "step" comes "step_2", and with none
    // "step_1". The first gap ends the search.
    while (const Ptr<AudioClip> take = Assets::find<AudioClip>(name + '_' + std::to_string(found.count() + 1))) {
        found.push_back(take);
    }
    return found;
}

} // namespace

TW_FIELDS(SoundGroup, sounds, volume, pitchSpread, nearDistance);

SoundGroup::SoundGroup() = default;
SoundGroup::~SoundGroup() = default;

List<std::string> SoundGroup::variationNames() {
    return clips().map([](const Ptr<AudioClip>& clip) { return clip->name(); });
}

Sound SoundGroup::play(std::string_view variation, ObjectArg at) {
    const Ptr<AudioClip> clip = pick(variation);
    if (!clip) {
        return {};
    }
    const Vec2 levels = levelsFor(at);
    const float pitch = 1 + Audio::random().range(-pitchSpread, pitchSpread);
    const Sound sound(Audio::mixer().play(clip->data(), {.volume = levels.x, .pan = levels.y, .pitch = pitch}));
    _playing.push_back({sound, at.get(), clip->name()});
    return sound;
}

List<std::string> SoundGroup::playingVariations() const {
    List<std::string> names;
    for (const Playing& playing : _playing) {
        if (playing.sound.isPlaying()) {
            names.push_back(playing.variation);
        }
    }
    return names;
}

void SoundGroup::stopAll() {
    for (const Playing& playing : std::exchange(_playing, {})) {
        playing.sound.stop();
    }
}

void SoundGroup::checkContent() const {
    for (const std::string& name : sounds) {
        if (findSounds(name).empty()) {
            throw Error("there is no sound '" + name + "'");
        }
    }
}

void SoundGroup::whenDestroyed() {
    for (const Playing& playing : _playing) {
        if (Audio::mixer().isLooping(playing.sound.voice())) {
            playing.sound.stop(kUnloadFade);
        }
    }
}

void SoundGroup::lateUpdate() {
    _playing.removeIf([](const Playing& playing) { return !playing.sound.isPlaying(); });
    for (const Playing& playing : _playing) {
        if (playing.source) {
            const Vec2 levels = levelsFor(playing.source);
            Audio::mixer().setVolume(playing.sound.voice(), levels.x, levels.y);
        }
    }
}

const List<Ptr<AudioClip>>& SoundGroup::clips() {
    // A search that found nothing is made again on the next call.
    if (_clips.empty()) {
        for (const std::string& name : sounds) {
            _clips.append(findSounds(name));
        }
    }
    return _clips;
}

Ptr<AudioClip> SoundGroup::pick(std::string_view variation) {
    // An exact name wins over the numbered takes, and leaves `_lastPicked` as it was.
    if (const Ptr<AudioClip> named = clips().find([&](const auto& clip) { return clip->name() == variation; })) {
        return named;
    }
    List<Ptr<AudioClip>> takes =
        clips().filter([&](const auto& clip) { return variation.empty() || isTakeOf(clip->name(), variation); });
    // Leaving out the last pick avoids hearing it twice in a row. A lone take stays in, or nothing
    // would be left to play.
    if (takes.count() > 1) {
        takes.remove(_lastPicked);
    }
    _lastPicked = takes.empty() ? nullptr : takes[Audio::random().next(takes.count())];
    return _lastPicked;
}

Vec2 SoundGroup::levelsFor(ObjectArg source) const {
    const Ref<AudioListener> listener = AudioListener::current();
    if (!source || !listener) {
        return {volume, 0};
    }
    const Vec3 toSource = source->transform()->position() - listener->transform()->position();
    const float distance = toSource.length();
    // Full volume up to `nearDistance`, then falling: twice as far away gives half. Pan follows
    // the sideways part of the direction, so a source straight ahead or behind gets 0.
    return {distance > nearDistance ? volume * nearDistance / distance : volume,
            kWidestPan * Vec3::dot(toSource.normalized(), listener->transform()->right())};
}

} // namespace tw
