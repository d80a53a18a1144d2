// Which sound a shot's sound items choose: the draw, the hero's groups, the arena's ground and the voice lines.

#include "base/Format.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundGroup.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/cutscenes/PlayAudio.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Half a second of silence, as a mono 16-bit file at 8 kHz.
std::string silentWave() {
    constexpr std::uint32_t kRate = 8000;
    constexpr std::uint32_t kBytes = kRate; // 4000 samples of two bytes
    std::string wave;
    // Writes the lowest byte first, as the format wants: 8000 is 0x1F40, so four bytes become 40
    // 1F 00 00.
    const auto put = [&wave](std::uint32_t value, int bytes) {
        for (int index = 0; index < bytes; ++index) {
            wave.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
        }
    };
    wave += "RIFF";
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head make 36, plus 8000 bytes of sound.
    put(36 + kBytes, 4);
    wave += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kRate, 4);
    // Bytes per second, 8000 samples of two bytes, followed by the 2 bytes of one sample frame and
    // the 16 bits of one sample.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    wave += "data";
    put(kBytes, 4);
    wave.append(kBytes, '\0');
    return wave;
}

// Gives each test four sound groups and one shot with places for an attacker and a defender. Tests
// put sound items on the shot, trigger them and look at which group plays what.
class CutsceneSounds : public GameTest {
protected:
    CutsceneSounds() {
        std::map<std::string, std::string> files;
        // `attack` and `step` exist only as numbered takes, while the groups below name them
        // without a number. `attack_heavy` starts like a take but has a word where the number
        // would be.
        for (const char* name : {"attack_1", "attack_2", "attack_heavy", "yell", "step_1", "step_2", "rustle"}) {
            files[format("Sounds/Test/{0}.wav", name)] = silentWave();
        }
        // The files have to be there before the groups that refer to them are spawned.
        addContent(files);
        spawn(R"(
components: {AudioRoot: {}, AudioListener: {}}
children:
  - {name: Blades, components: {SoundGroup: {sounds: [Sounds/Test/attack, Sounds/Test/yell]}}}
  - {name: Voices, components: {SoundGroup: {sounds: [Sounds/Test/attack, Sounds/Test/attack_heavy, Sounds/Test/yell]}}}
  - {name: Gear, components: {SoundGroup: {sounds: [Sounds/Test/rustle]}}}
  - {name: ArenaMaterial, components: {SoundGroup: {sounds: [Sounds/Test/step]}}}
)");
        // Only the attacker's place has a hero under it; the defender's is left empty on purpose
        // for the test of hero sounds.
        _shot = spawn(R"(
BattleCutscene: {duration: 1}
children:
  - name: AnimationTrack
    children:
      - {name: attacker, children: [{name: hero}]}
      - {name: defender}
  - {name: Voiceover Track}
)")
                    ->getComponent<BattleCutscene>();
        runFrames();
    }

    // The event is static and would otherwise carry the handler over into the next test.
    ~CutsceneSounds() override { PlayAudio::onGetHeroSoundGroups -= _lookup; }

    /// An item of the shot, on its own object under `parent`.
    Ref<PlayAudio> item(const std::string& fields, const std::string& parent = {}) {
        const Ref<SceneObject> at = parent.empty() ? _shot->object() : _shot->object()->findDescendant(parent);
        return spawn("PlayAudio: " + fields, at)->getComponent<PlayAudio>();
    }

    /// Triggers the item and gives what each group then plays; the groups fall silent again after.
    std::map<std::string, List<std::string>> heard(const Ref<PlayAudio>& sound) {
        // The groups are read directly after the trigger, with no frame between, so even a short
        // sound is still playing.
        sound->Trigger();
        std::map<std::string, List<std::string>> playing;
        for (const char* name : {"Blades", "Voices", "Gear", "ArenaMaterial"}) {
            const Ref<SoundGroup> group = Audio::findGroup(name);
            // A silent group gets no entry, so an empty map means that nothing at all was played.
            if (!group->playingVariations().empty()) {
                playing[name] = group->playingVariations();
            }
            group->stopAll();
        }
        return playing;
    }

    void answerHeroGroups(std::string groups) {
        // The former handler goes first, so at most one answers, and a test can change the answer
        // midway.
        PlayAudio::onGetHeroSoundGroups -= _lookup;
        // Only the attacker gets groups. They are separated by semicolons and their order matters:
        // blows, then voice, then equipment.
        _lookup = bindWeak(
            _owner, [groups](const std::string& position) { return position == "attacker" ? groups : std::string(); });
        PlayAudio::onGetHeroSoundGroups += _lookup;
    }

    Ref<BattleCutscene> _shot = nullptr;
    // The handler is bound weakly to this object, so the fixture has to keep it alive.
    Ptr<Object> _owner = make<Object>();
    decltype(PlayAudio::onGetHeroSoundGroups)::Handler _lookup;
};

TEST_F(CutsceneSounds, TheDrawLetsThroughAboutItsShare) {
    const Ref<PlayAudio> sometimes = item("{soundType: SFX, groupName: Gear, trackName: rustle, chance: 0.25}");
    const Ref<PlayAudio> always = item("{soundType: SFX, groupName: Gear, trackName: rustle}");
    int played = 0;
    // With a chance of 0.25, 400 draws should play about 100 times. The spread is the root of 400
    // * 0.25 * 0.75, about 8.7, so limits 30 away on either side are rarely crossed by luck. The
    // item without a chance must play each time.
    for (int draw = 0; draw < 400; ++draw) {
        played += heard(sometimes).contains("Gear");
        EXPECT_TRUE(heard(always).contains("Gear"));
    }
    EXPECT_GT(played, 70);
    EXPECT_LT(played, 130);
}

TEST_F(CutsceneSounds, AVoiceLineIsItsTrackWithAtMostATakeNumber) {
    // Declared as SFX, but its place under the voiceover track turns it into a voiceover. The
    // capital letter in the track name must not matter either.
    const Ref<PlayAudio> onTrack = item("{soundType: SFX, groupName: Voices, trackName: Attack}", "Voiceover Track");
    EXPECT_EQ(onTrack->soundType, PlayAudio::SoundType::Voiceover);
    std::set<std::string> lines;
    // If both takes are equally likely, 60 draws practically never miss one. The set also sorts
    // the names, so the order of the draws plays no part in the check.
    for (int draw = 0; draw < 60; ++draw) {
        const auto playing = heard(onTrack);
        ASSERT_TRUE(playing.contains("Voices"));
        lines.insert(playing.at("Voices").front());
    }
    EXPECT_THAT(lines, ElementsAre("attack_1", "attack_2"));

    // An effect takes every variation that holds its track.
    const Ref<PlayAudio> effect = item("{soundType: SFX, groupName: Voices, trackName: attack}");
    std::set<std::string> effects;
    for (int draw = 0; draw < 60; ++draw) {
        effects.insert(heard(effect).at("Voices").front());
    }
    EXPECT_THAT(effects, ElementsAre("attack_1", "attack_2", "attack_heavy"));
}

// The five items share one shot and differ in type, in position and in whether they name a group
// of their own.
TEST_F(CutsceneSounds, HeroSoundsComeFromTheGroupsOfTheHeroAtThePosition) {
    const Ref<PlayAudio> blow = item("{soundType: Hero, heroName: attacker, trackName: yell}");
    const Ref<PlayAudio> voice = item("{soundType: Voiceover, heroName: attacker, trackName: attack}");
    const Ref<PlayAudio> gear = item("{soundType: Equipment, heroName: attacker, trackName: anything}");
    const Ref<PlayAudio> own = item("{soundType: Hero, heroName: attacker, groupName: Blades, trackName: yell}");
    const Ref<PlayAudio> nobody = item("{soundType: Hero, heroName: defender, groupName: Blades, trackName: yell}");

    // Without a lookup the item's own group counts, where a hero stands.
    EXPECT_THAT(heard(own).at("Blades"), ElementsAre("yell"));
    // The item names a group that exists, yet stays silent because no hero stands at the
    // defender's place.
    EXPECT_THAT(heard(nobody), IsEmpty());
    answerHeroGroups("Blades;Voices;Gear");
    EXPECT_THAT(heard(blow).at("Blades"), ElementsAre("yell"));
    EXPECT_TRUE(heard(voice).contains("Voices"));
    // Equipment takes any variation of its group.
    EXPECT_THAT(heard(gear).at("Gear"), ElementsAre("rustle"));

    // The third entry is gone, so equipment has no group to play from.
    answerHeroGroups("Blades;Voices");
    EXPECT_THAT(heard(gear), IsEmpty());
    answerHeroGroups("");
    EXPECT_THAT(heard(blow), IsEmpty());
}

TEST_F(CutsceneSounds, OutsideABattleTheArenasGroundIsAGroupOfThatName) {
    // No lookup is attached here, so the item's own group name is all there is to go by.
    const Ref<PlayAudio> step = item("{soundType: Material, groupName: ArenaMaterial, trackName: step}");
    EXPECT_TRUE(heard(step).contains("ArenaMaterial"));
}

TEST_F(CutsceneSounds, ALoopLastsAsLongAsItsItemAndFadesAfter) {
    const Ref<PlayAudioTimed> loop =
        spawn("PlayAudioTimed: {duration: 1, soundType: SFX, groupName: Gear, trackName: rustle}", _shot->object())
            ->getComponent<PlayAudioTimed>();
    const Ref<SoundGroup> gear = Audio::findGroup("Gear");
    loop->Trigger();
    // The clip lasts half a second, so after two seconds it would have ended long ago had it not
    // been repeated. The item runs on past its duration of 1 because End is called by hand.
    runSeconds(2);
    EXPECT_THAT(gear->playingVariations(), ElementsAre("rustle")) << "a half-second sound, still looping";
    loop->End();
    // Leaves time for the fade, since the sound need not stop at the very moment of End.
    runSeconds(1);
    EXPECT_THAT(gear->playingVariations(), IsEmpty());
}

} // namespace
} // namespace tw
