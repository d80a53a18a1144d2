/*
 * Turns a sound item into one sound at a hero's place. `Trigger` moves the item to the hero and
 * settles the group, then `playVariation` picks at random among the group's variations that fit
 * the track name. A hero's groups come as answers to static questions, with the item's own
 * `groupName` as the fallback. `PlayAudioTimed` keeps the sound it started, so that it can loop
 * until `End`.
 */
#include "game/battle/scene/cutscenes/PlayAudio.h"

#include "base/Fields.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundGroup.h"
#include "engine/scene/Transform.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/cutscenes/CutscenePlayer.h"
#include "game/graphics/audio/AudioHelper.h"

namespace tw {
namespace {

using SoundType = PlayAudio::SoundType;

constexpr float kLoopFadeSeconds = 0.5f;
/// "attack_2" is a take of "attack"; "attack_heavy" is another line.
constexpr std::size_t kLongestTakeSuffix = 2;

bool isOnVoiceTrack(const Component& item) {
    const Ref<SceneObject> track = item.object()->parent();
    return track && track->name() == "Voiceover Track";
}

/// False when the item names a position at which nobody stands.
bool moveToHero(const TimelineItem& item, const std::string& heroName) {
    if (heroName.empty()) {
        return true;
    }
    // An item that names a hero must belong to a `BattleCutscene`, as the result of this cast is
    // used unchecked.
    const Ref<BattleCutscene> shot = item.cutscene().as<BattleCutscene>();
    if (!shot->isHeroSet(heroName)) {
        return false;
    }
    // Without a pelvis the item stays where it is, and the sound still plays.
    if (const Ref<SceneObject> pelvis = shot->getHeroObject(heroName)->find(CutscenePlayer::HeroPelvisName)) {
        item.transform()->setPosition(pelvis->transform()->position());
    }
    return true;
}

// `Equipment` takes any variation, whether the track is in its name or not. For `Voiceover` at
// most two characters may follow the track: "attack_2" leaves 8 - 0 - 6 = 2 and fits,
// "attack_heavy" leaves 6 and doesn't. Text before the track doesn't count.
bool fitsTrack(const std::string& variation, const std::string& track, SoundType type) {
    const std::size_t found = variation.find(track);
    if (found == std::string::npos) {
        return type == SoundType::Equipment;
    }
    return type != SoundType::Voiceover || variation.size() - found - track.size() <= kLongestTakeSuffix;
}

Sound playVariation(const Component& item, const std::string& groupName, const std::string& trackName, SoundType type) {
    const Ref<SoundGroup> group = groupName.empty() ? nullptr : Audio::findGroup(groupName);
    if (!group) {
        return {};
    }
    const List<std::string> names = group->variationNames().filter(
        [&](const std::string& name) { return fitsTrack(text::toLower(name), text::toLower(trackName), type); });
    return names.empty() ? Sound() : group->play(names[Audio::random().next(names.count())], item.object());
}

} // namespace

TW_ENUM_VALUES(PlayAudio::SoundType, Hero, Ability, SFX, ConcreteSound, HeroType, Voiceover, Material, Equipment);
TW_FIELDS(PlayAudio, soundType, heroName, groupName, trackName, chance);
TW_FIELDS(PlayAudioTimed, soundType, heroName, groupName, trackName);

void PlayAudio::whenEnabled() {
    if (isOnVoiceTrack(*this)) {
        // The track overrules the type written in the shot's data, and so decides which of the
        // hero's groups `findGroup` takes.
        soundType = SoundType::Voiceover;
    }
}

void PlayAudio::Trigger() {
    // The move comes last because it changes the item: a failed roll leaves it in place.
    if (AudioHelper::sfxEnabled() && Audio::random().nextFloat() <= chance && moveToHero(*this, heroName)) {
        playVariation(*this, findGroup(), trackName, soundType);
    }
}

std::string PlayAudio::findGroup() const {
    if (soundType == SoundType::Material && groupName == ArenaMaterial) {
        const Ptr<IBattleController> battle = BattleController::instance().as<IBattleController>();
        return battle ? battle->getMaterialSoundGroupName() : groupName;
    }
    // The index in this list is also the index in the hero's answer. From "a;b;c", `Voiceover`
    // takes "b"; from "a" alone it gets an empty name, which plays nothing. Only an unanswered
    // question falls back to `groupName`.
    const int piece = List<SoundType>{SoundType::Hero, SoundType::Voiceover, SoundType::Equipment}.indexOf(soundType);
    const std::optional<std::string> heroGroups = piece < 0 ? std::nullopt : onGetHeroSoundGroups.ask(heroName);
    if (!heroGroups) {
        return groupName;
    }
    const List<std::string> groups = text::split(*heroGroups, ';');
    return groups.hasIndex(piece) ? groups[piece] : std::string();
}

void PlayAudioTimed::whenEnabled() {
    if (isOnVoiceTrack(*this)) {
        soundType = SoundType::Voiceover;
    }
}

void PlayAudioTimed::Trigger() {
    if (!AudioHelper::sfxEnabled() || !moveToHero(*this, heroName)) {
        return;
    }
    const std::optional<std::string> own =
        soundType == SoundType::Hero ? onGetHeroSoundGroup.ask(heroName) : std::nullopt;
    // Passed as `SFX` whatever the item's type, so a variation must hold the track name but may
    // have any ending.
    _variation = playVariation(*this, own.value_or(groupName), trackName, SoundType::SFX);
    _variation.setLoop(true);
}

void PlayAudioTimed::End() {
    // The handle is emptied as it is stopped, so a `Stop` after `End` doesn't fade the same sound
    // again.
    std::exchange(_variation, {}).stop(kLoopFadeSeconds);
}

} // namespace tw
