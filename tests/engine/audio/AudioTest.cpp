#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "support/engine/EngineTest.h"
#include "support/engine/MixedPeaks.h"

namespace tw {
namespace {

class AudioTest : public EngineTest {
protected:
    /// One second at half of full scale.
    Sound playSteady(const VoiceSettings& settings) {
        const SoundData data{std::vector<std::int16_t>(8000, 16384), 1, 8000};
        return Sound(Audio::mixer().play(std::make_shared<SoundData>(data), settings));
    }

    Ref<SceneObject> _root = spawn(R"(
components: {AudioRoot: {}, AudioListener: {}}
children:
  - {name: Battle, components: {SoundGroup: {sounds: [Sounds/Battle/hit, Sounds/Battle/heal], nearDistance: 10}}}
  - name: Music
    components: {Playlist: {loops: [Sounds/Music/map, Sounds/Music/battle], jingles: [Sounds/Music/win]}}
)");
};

TEST_F(AudioTest, VoicesKeepTheirDelayPitchAndFade) {
    const Sound fast = playSteady({.pitch = 2, .delay = 0.25f});
    EXPECT_EQ(mixedPeaks(0.24f).x, 0);
    EXPECT_EQ(mixedPeaks(0.5f).x, 0.5f);
    EXPECT_TRUE(fast.isPlaying());
    mixedPeaks(0.02f);
    EXPECT_FALSE(fast.isPlaying());

    const Sound loop = playSteady({.loop = true});
    runSeconds(3);
    loop.stop(1);
    mixedPeaks(0.5f);
    EXPECT_NEAR(mixedPeaks().x, 0.25, 0.01);
    runSeconds(0.5f);
    EXPECT_FALSE(loop.isPlaying());
}

TEST_F(AudioTest, AFloodOfEffectsNeitherClipsNorCutsTheMusic) {
    const Sound music = playSteady({.bus = AudioBus::Music});
    const Sound oldest = playSteady({});
    for (size_t i = 0; i < Mixer::kMaxVoices; ++i) {
        playSteady({});
    }
    EXPECT_LE(mixedPeaks().x, 1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(oldest.isPlaying());
}

TEST_F(AudioTest, GroupsPickTakesAndPlaceThem) {
    EXPECT_THAT(Audio::findGroup("Battle")->variationNames(), testing::ElementsAre("hit_1", "hit_2", "hit_3", "heal"));
    EXPECT_FALSE(Audio::play("Battle", "hi").isPlaying());
    EXPECT_FALSE(Audio::play("Nothing", "hit").isPlaying());

    Audio::play("Battle", "hit");
    const Vec2 near = mixedPeaks(1);
    Audio::play("Battle", "hit", spawn("position: [40, 0, 0]"));
    const Vec2 far = mixedPeaks(1);
    EXPECT_NEAR(far.y, near.y / 4, 0.02);
    EXPECT_LT(far.x, far.y / 2);
}

TEST_F(AudioTest, RemovingAGroupStopsItsLoopsOnly) {
    const Sound once = Audio::play("Battle", "heal");
    const Sound loop = Audio::play("Battle", "heal");
    loop.setLoop(true);
    Audio::root()->removeGroup("Battle");
    runSeconds(0.6f);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_FALSE(loop.isPlaying());
}

TEST_F(AudioTest, AJingleEndsAndTheLastLoopCanResume) {
    const Ref<Playlist> playlist = Playlist::find("Music");
    EXPECT_TRUE(playlist->play("Battle"));
    spawn("components: {AudioEvents: {onStart: [{playlist: Music, clip: win}]}}");
    runFrames();
    EXPECT_EQ(playlist->currentClip()->name(), "win");
    runSeconds(10);
    EXPECT_EQ(mixedPeaks(), Vec2());

    playlist->resume();
    runSeconds(60);
    EXPECT_EQ(playlist->currentClip()->name(), "battle");
    EXPECT_GT(mixedPeaks().x, 0.05);
}

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    Audio::openDevice();
    unsetenv("SDL_AUDIODRIVER");
    const Sound sound = playSteady({});
    runSeconds(1.1f);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(AudioTest, ADamagedFileIsAnError) {
    EXPECT_THROW(AudioClip::read("RIFF....WAVEfmt "), Error);
}

} // namespace
} // namespace tw
