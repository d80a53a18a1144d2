#pragma once

#include "base/Record.h"
#include "engine/scene/SceneObject.h"

namespace tw {

class AudioRoot;
class SoundGroup;

/// The game's one door to sound: the player's two switches, the loading of sound groups, one-shot sounds and audio
/// events. Nothing is loaded or switched until the audio root exists.
class AudioHelper {
public:
    /// Which switch an event obeys.
    enum class AudioEventType { General, MusicEvent, SFXEvent };
    enum class HeroesSounds { Hit, Damage };
    enum class VoiceoverSounds {
        attack,
        pain,
        death,
        block,
        dodge,
        prepare,
        win,
        special_buff_withreaction,
        special_buffarmor,
        special_cast_book,
        special_grenade,
        special_heal,
        special_taunt,
        special_taunt_heal,
    };

    static constexpr const char* AudioGroupsPath = "Audio/AudioGroups/{0}";
    static constexpr const char* AudioEventPath = "Audio/AudioEvents/{0}";

    static constexpr const char* DefaultGUISoundPath = "GUISounds";
    static constexpr const char* DefaultBattleSoundPath = "ClanWarSounds";
    static constexpr const char* DefaultBoosterSound = "SFXBooster";

    static constexpr const char* BattleMusicEventName = "SetBattleMusic";
    static constexpr const char* DefaultMusicEventName = "SetDefaultMusic";
    static constexpr const char* AdventureMusicEventName = "SetAdventureMusic";
    static constexpr const char* AdventureBattleMusicEventName = "SetAdventureBattleMusic";
    static constexpr const char* TutorialBattleMusic = "SetTutorialBattleMusic";
    static constexpr const char* MuteSounds = "MuteSounds";
    static constexpr const char* UnmuteSounds = "UnmuteSounds";

    static constexpr const char* ClickSound = "click";
    static constexpr const char* RevardSound = "revard";
    static constexpr const char* EquipSound = "equip_item";
    static constexpr const char* LvlUpSound = "levelup_v3";
    static constexpr const char* ChestSound = "chest";
    static constexpr const char* ManyCoinSound = "many_coin";
    static constexpr const char* CoinSound = "coin";
    static constexpr const char* RewardClaimSound = "reward_claim";

    static constexpr const char* ShipBattleStart = "battle";
    static constexpr const char* LooserShip = "ship_drown";

    static constexpr const char* OpenChest = "chest_opening";
    static constexpr const char* BoosterShowHero = "show_hero";
    static constexpr const char* HideChest = "chest_hide";
    static constexpr const char* DropChest = "chest_drop";

    /// Switching loads or unloads the interface sounds and the groups of the scenes' loaders.
    static bool sfxEnabled();
    static void setSfxEnabled(bool enabled);
    static bool musicEnabled();
    static void setMusicEnabled(bool enabled);
    /// A volume of 0 also turns the switch off, and any other turns it on.
    static void changeMusicVolume(float volume);
    static void changeSFXVolume(float volume);
    /// Both switches are on again, as when the program starts.
    static void resetSwitches();

    static void playSound(std::string_view groupId, std::string_view soundId);
    static void playGUISounds(std::string_view soundId);
    static void play3DSounds(std::string_view groupId, std::string_view soundId, ObjectArg position);
    /// Our sound system knows events by name alone, so there is no form that takes an event object.
    static void fireAudioEvent(std::string_view eventName, AudioEventType eventType);

    /// Empty when effects are off, when a group of that name is loaded already, and when the template holds several
    /// groups: those get a dynamic holder under `dynamicGroupParent`.
    static Ref<SoundGroup> loadAudioGroup(std::string_view audioGroupName, std::string_view sceneGroupName = {},
                                          ObjectArg dynamicGroupParent = nullptr);
    /// Only makes the template under `parent`, a dynamic holder as a rule.
    static void loadSoundGroup(ObjectArg parent, std::string_view audioGroupName, std::string_view sceneGroupName = {});
    static void unloadAudioGroup(std::string_view audioGroupName);
    /// Empty when there is no such template, which is usual: most groups have no event.
    static Ref<SceneObject> loadAudioEvent(std::string_view audioEventName);
    static Ref<SceneObject> createDynamicGroup(ObjectArg parent);
    static Ref<AudioRoot> audioRoot();

    /// "hit_2" gives "hit", and "step_sand" gives "step".
    static std::string getVariationNameWithoutIndex(std::string_view name);
    static std::string getVariationNameWithoutMaterial(std::string_view name);
};

TW_ENUM(AudioHelper::AudioEventType);

} // namespace tw
