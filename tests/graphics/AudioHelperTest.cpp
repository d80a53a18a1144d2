/*
 * Checks the game's sound switches, music, group loaders and sound names against the real audio
 * content, mostly by mixing the output and looking at its peaks. The fixture installs the game
 * audio and instantiates the audio root, on which the helper's switches depend. Tests that listen
 * for effects or ambience turn the music off first, since it would otherwise count as sound. Other
 * tests look groups up by name to see when they come and go with their loaders, and the last one
 * covers the plain string helpers without an engine.
 */
#include "game/graphics/audio/AudioHelper.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "game/graphics/audio/AdditionalSceneScounds.h"
#include "game/graphics/audio/AudioGroupLoader.h"
#include "game/graphics/audio/BattleArenaMaterialHelper.h"
#include "game/graphics/audio/HeroSounds.h"
#include "game/graphics/audio/Install.h"
#include "support/engine/EngineTest.h"
#include "support/engine/MixedPeaks.h"

namespace tw {
namespace {

using enum AudioHelper::AudioEventType;

class AudioHelperTest : public EngineTest {
protected:
    AudioHelperTest() {
        installGameAudio();
        _root = Templates::instantiate("Audio/AudioRoot");
        // A frame has to run before a test begins, so that the components of the new root have
        // started.
        runFrames();
    }

    /// Lets fades end first.
    bool isHeard() {
        // The first 1.5 seconds are mixed and thrown away, and only the next half second counts. A
        // short sound that ends within the first stretch is therefore reported as silence, so this
        // suits music and loops but not a click.
        mixedPeaks(1.5f);
        return mixedPeaks(0.5f).x > 0;
    }

    bool clickIsHeard() {
        AudioHelper::playGUISounds(AudioHelper::ClickSound);
        // Measured from the moment of the click, because the sound is short. The threshold of 0.1
        // keeps faint remains of other sounds from passing for it.
        return mixedPeaks().x > 0.1f;
    }

    // Gives the name of the current clip, or an empty string when the playlist has none. The
    // playlist itself must exist, as the result of find is used unchecked.
    static std::string music() {
        const Ptr<AudioClip> clip = Playlist::find("Music")->currentClip();
        return clip ? clip->name() : "";
    }

    Ref<SceneObject> _root;
};

TEST_F(AudioHelperTest, TheInterfaceIsHeardUnlessMutedOrSwitchedOff) {
    AudioHelper::changeMusicVolume(0);
    // Silence is the baseline for the test, so it stops here if anything else can be heard.
    ASSERT_FALSE(isHeard());
    EXPECT_TRUE(AudioHelper::loadAudioGroup("GUISounds"));
    // A group that is already loaded is not loaded again, and the second call reports that with a
    // false result.
    EXPECT_FALSE(AudioHelper::loadAudioGroup("GUISounds"));
    EXPECT_TRUE(clickIsHeard());

    AudioHelper::fireAudioEvent(AudioHelper::MuteSounds, General);
    EXPECT_FALSE(clickIsHeard());
    AudioHelper::fireAudioEvent(AudioHelper::UnmuteSounds, General);
    EXPECT_TRUE(clickIsHeard());

    // There is no group loader in the scene.
    AudioHelper::changeSFXVolume(0);
    // With effects off three things must hold together: the loaded group is gone, a new one is
    // refused, and the click is silent. The expectation fails as soon as one of the three is true.
    EXPECT_FALSE(Audio::findGroup("GUISounds") || AudioHelper::loadAudioGroup("SFXBooster") || clickIsHeard());
    AudioHelper::changeSFXVolume(1);
    // Nothing here loads the group again by hand, so the click also shows that the interface
    // sounds come back by themselves once effects are on.
    EXPECT_TRUE(clickIsHeard());
}

TEST_F(AudioHelperTest, MusicFollowsScenesEventsAndItsSwitch) {
    spawn("components: {MusicLoader: {playlistsName: [Music], clipName: [Adventure], volume: [0.5]}}");
    runFrames();
    EXPECT_EQ(music(), "adventure");
    AudioHelper::fireAudioEvent(AudioHelper::BattleMusicEventName, MusicEvent);
    EXPECT_TRUE(isHeard());

    AudioHelper::changeMusicVolume(0);
    // This event arrives while music is off and leaves no trace: when music returns, the clip is
    // still the battle one chosen before.
    AudioHelper::fireAudioEvent(AudioHelper::DefaultMusicEventName, MusicEvent);
    EXPECT_FALSE(isHeard());
    AudioHelper::changeMusicVolume(1);
    runFrames();
    EXPECT_EQ(music(), "battle");
    EXPECT_TRUE(isHeard());
}

TEST_F(AudioHelperTest, ALoaderKeepsOneEventAndTakesItsSoundWithIt) {
    AudioHelper::changeMusicVolume(0);
    const std::string description = "{name: Loader, components: {AudioGroupLoader: {groupName: Sea, loadGroup: true}}}";
    const Ref<SceneObject> first = spawn(description);
    const Ref<SceneObject> second = spawn(description);
    runFrames();
    // The second loader has the same description and is given a name of its own, under which its
    // sound group can be looked up. Destroying that loader must remove the group with it.
    EXPECT_EQ(second->name(), "Loader_1");
    second->destroyNow();
    EXPECT_FALSE(Audio::findGroup("Loader_1"));

    // Creating the group again on a loader that already has one must not add a second AudioEvents
    // below it, hence the count of one.
    first->getComponent<AudioGroupLoader>()->createAudioGroup();
    runFrames();
    EXPECT_EQ(first->getComponentsInChildren<AudioEvents>().count(), 1);
    EXPECT_TRUE(isHeard());
    first->destroyNow();
    EXPECT_FALSE(isHeard());
}

TEST_F(AudioHelperTest, ATemplateOfSeveralGroupsGetsADynamicHolder) {
    // The template holds two named groups instead of being one itself. Both are found under their
    // own names, and both go when the loader is destroyed, which autoDestroyDynamicGroup asks for.
    addContent({{"Audio/AudioGroups/Pair.yaml",
                 "children: [{name: A, use: Audio/AudioGroups/Sea}, {name: B, use: Audio/AudioGroups/Storm}]"}});
    const Ref<SceneObject> loader =
        spawn("components: {AudioGroupLoader: {groupName: Pair, loadGroup: true, autoDestroyDynamicGroup: true}}");
    runFrames();
    EXPECT_TRUE(Audio::findGroup("A") && Audio::findGroup("B"));
    loader->destroyNow();
    EXPECT_FALSE(Audio::findGroup("A") || Audio::findGroup("B"));
}

TEST_F(AudioHelperTest, AHeroScreenKeepsOnlyTheShownHerosGroups) {
    const auto screen = spawn("components: {AdditionalSceneScounds: {}}")->getComponent<AdditionalSceneScounds>();
    // Each string lists two groups separated by a semicolon, and Equipment is in both. After the
    // second hero HeroBlade must be gone, while Equipment, still wanted, stays.
    for (const char* groups : {"HeroBlade;Equipment", "HeroGun;Equipment"}) {
        const Ref<HeroSounds> hero = SceneObject::create("Hero")->addComponent<HeroSounds>();
        hero->idleAudioGroup = groups;
        screen->loadHeroIdleGroup(hero);
        // The hero is destroyed right after loading, so the groups that remain are held by the
        // screen and not by the hero. Switching the screen off then releases them without a frame
        // in between.
        hero->object()->destroyNow();
        runFrames();
    }
    EXPECT_FALSE(Audio::findGroup("HeroBlade"));
    EXPECT_TRUE(Audio::findGroup("HeroGun") && Audio::findGroup("Equipment"));
    screen->object()->setActive(false);
    EXPECT_FALSE(Audio::findGroup("HeroGun") || Audio::findGroup("Equipment"));
}

TEST_F(AudioHelperTest, NothingSwitchesWithoutARoot) {
    _root->destroyNow();
    AudioHelper::changeSFXVolume(0);
    // Without a root the call changes nothing, so the switch still reads as on although zero was
    // asked for.
    EXPECT_TRUE(AudioHelper::sfxEnabled());
    EXPECT_FALSE(AudioHelper::loadAudioGroup("GUISounds"));
}

TEST_F(AudioHelperTest, EveryNamedSoundAndEveryArenasGroundExists) {
    using H = AudioHelper;
    const std::pair<const char*, List<const char*>> groups[] = {
        {H::DefaultGUISoundPath,
         {H::ClickSound, H::RevardSound, H::EquipSound, H::LvlUpSound, H::ChestSound, H::ManyCoinSound, H::CoinSound,
          H::RewardClaimSound, "hero"}},
        {H::DefaultBattleSoundPath, {H::ShipBattleStart, H::LooserShip}},
        {H::DefaultBoosterSound, {H::OpenChest, H::BoosterShowHero, H::HideChest, H::DropChest}}};
    for (const auto& [group, sounds] : groups) {
        // The group may hold more variations than those listed; a missing one fails the test.
        EXPECT_THAT(H::loadAudioGroup(group)->variationNames(), testing::IsSupersetOf(sounds));
    }
    const auto arenas = Templates::instantiate("Audio/ArenaMaterials")->getComponent<BattleArenaMaterialHelper>();
    for (const auto arena : enumValues<BattleArenaMaterialHelper::ArenaType>()) {
        // The arena's enum name leads to a ground name, which is appended to "Steps" and
        // "Material" to form two group names. An arena without a ground makes value() throw, which
        // fails the test.
        const std::string ground = arenas->GetArenaMaterialSoundGroupName(enumName(arena)).value();
        H::loadAudioGroup("Steps" + ground);
        H::loadAudioGroup("Material" + ground);
        EXPECT_TRUE(Audio::play("Steps" + ground, "step").isPlaying() &&
                    Audio::play("Material" + ground, "fall").isPlaying());
    }
    EXPECT_FALSE(arenas->GetArenaMaterialSoundGroupName("beach"));
}

TEST(AudioHelper, StripsOnlyRealSuffixes) {
    // A suffix goes only when digits follow the underscore: "hit_2" becomes "hit". A letter,
    // nothing at all after the underscore, or a bare "7" leaves the name whole.
    for (const auto& [name, bare] : {std::pair("hit_2", "hit"), {"hit_a", "hit_a"}, {"hit_", "hit_"}, {"7", "7"}}) {
        EXPECT_EQ(AudioHelper::getVariationNameWithoutIndex(name), bare);
    }
    EXPECT_EQ(AudioHelper::getVariationNameWithoutMaterial("step_sand"), "step");
    // The material is matched by case, so the capital in "Sand" keeps this suffix in place.
    EXPECT_EQ(AudioHelper::getVariationNameWithoutMaterial("step_Sand"), "step_Sand");
}

} // namespace
} // namespace tw
