/*
 * Plays sounds through the mixer and measures the left and right peaks of what it puts out, first
 * for bare voices, then for groups and playlists reached by name through the audio root. Loudness
 * stands in for fades, distance and direction, and isPlaying() for the life of a voice. The last
 * tests build wave files byte by byte and hand them to the clip reader.
 */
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
        const SoundData data = SoundData::of(std::vector<std::int16_t>(8000, 16384), 1, 8000);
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
    // At double pitch the one-second sound lasts 0.5 s, so with its delay it is heard from 0.25 to
    // 0.75 s. The three measurements end at 0.24, 0.74 and 0.76 s.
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
    // Half way through the one-second fade the level of 0.5 has come down to 0.25.
    EXPECT_NEAR(mixedPeaks().x, 0.25, 0.01);
    runSeconds(0.5f);
    EXPECT_FALSE(loop.isPlaying());
}

TEST_F(AudioTest, AFloodOfEffectsNeitherClipsNorCutsTheMusic) {
    const Sound music = playSteady({.bus = AudioBus::Music});
    const Sound oldest = playSteady({});
    // Together with the two sounds above, this asks for two voices more than the mixer has. The
    // music is the oldest of them, yet the oldest effect has to give way. At 0.5 each, the plain
    // sum would be far above 1.
    for (size_t i = 0; i < Mixer::kMaxVoices; ++i) {
        playSteady({});
    }
    EXPECT_LE(mixedPeaks().x, 1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(oldest.isPlaying());
}

TEST_F(AudioTest, GroupsPickTakesAndPlaceThem) {
    // One entry of the group can stand for several numbered takes. Asking for "hit" picks among
    // hit_1 to hit_3, while "hi" is no name of a take and plays nothing.
    EXPECT_THAT(Audio::findGroup("Battle")->variationNames(), testing::ElementsAre("hit_1", "hit_2", "hit_3", "heal"));
    EXPECT_FALSE(Audio::play("Battle", "hi").isPlaying());
    EXPECT_FALSE(Audio::play("Nothing", "hit").isPlaying());

    Audio::play("Battle", "hit");
    const Vec2 near = mixedPeaks(1);
    Audio::play("Battle", "hit", spawn("position: [40, 0, 0]"));
    const Vec2 far = mixedPeaks(1);
    // At 40 units with a near distance of 10, the volume is 10 / 40 of the full one. The source
    // lies to the right, so the left side gets less than half of the right.
    EXPECT_NEAR(far.y, near.y / 4, 0.02);
    EXPECT_LT(far.x, far.y / 2);
}

TEST_F(AudioTest, RemovingAGroupStopsItsLoopsOnly) {
    const Sound once = Audio::play("Battle", "heal");
    const Sound loop = Audio::play("Battle", "heal");
    loop.setLoop(true);
    Audio::root()->removeGroup("Battle");
    // Gives the loop time to end; heal lasts longer than this, so the single sound must still be
    // heard.
    runSeconds(0.6f);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_FALSE(loop.isPlaying());
}

TEST_F(AudioTest, AJingleEndsAndTheLastLoopCanResume) {
    const Ref<Playlist> playlist = Playlist::find("Music");
    // The clip is called battle: names match whatever their case.
    EXPECT_TRUE(playlist->play("Battle"));
    spawn("components: {AudioEvents: {onStart: [{playlist: Music, clip: win}]}}");
    runFrames();
    EXPECT_EQ(playlist->currentClip()->name(), "win");
    runSeconds(10);
    // Silence shows that the loop does not come back by itself when the jingle ends. It waits for
    // resume().
    EXPECT_EQ(mixedPeaks(), Vec2());

    playlist->resume();
    runSeconds(60);
    EXPECT_EQ(playlist->currentClip()->name(), "battle");
    EXPECT_GT(mixedPeaks().x, 0.05);
}

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
    // No driver has this name, so opening the device fails. The variable is cleared at once, or it
    // would reach later tests in the same process.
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

// Writes the lowest byte first: 22050 is 0x5622 and gives 22 56 in hexadecimal. The width may be
// at most 4, as a shift by 32 bits or more is undefined.
std::string littleEndian(std::uint32_t value, int width) {
    std::string bytes;
    for (int index = 0; index < width; ++index) {
        bytes.push_back(static_cast<char>(value >> (8 * index) & 0xFF));
    }
    return bytes;
}

/// Plain, or in the extensible header's form.
std::string formatChunk(unsigned encoding, unsigned channels, unsigned bits, bool extensible = false) {
    // The plain form has 16 bytes. For two channels of 16 bits the byte rate is 22050 * 4 = 88200
    // and a frame takes 4 bytes.
    std::string format = littleEndian(extensible ? 0xFFFE : encoding, 2) + littleEndian(channels, 2) +
                         littleEndian(22050, 4) + littleEndian(22050 * channels * bits / 8, 4) +
                         littleEndian(channels * bits / 8, 2) + littleEndian(bits, 2);
    if (extensible) {
        // The 22 counts the bytes after itself, which makes 40 in all. The real encoding sits in
        // the first two bytes of the 16-byte format id, and the other 14 are filler here.
        format += littleEndian(22, 2) + littleEndian(bits, 2) + littleEndian(0, 4) + littleEndian(encoding, 2);
        format.append(14, '\x10');
    }
    return format;
}

/// With an odd-sized chunk of notes, padded, between the format and the samples.
std::string waveFile(const std::string& format, const std::vector<std::int16_t>& samples) {
    std::string data;
    for (const std::int16_t sample : samples) {
        data += littleEndian(static_cast<std::uint16_t>(sample), 2);
    }
    // The notes' size says 3 and leaves out the padding byte. A reader that skips just 3 bytes
    // would look for the data chunk one byte too early.
    const std::string chunks = "fmt " + littleEndian(format.size(), 4) + format + "LIST" + littleEndian(3, 4) + "abc" +
                               '\0' + "data" + littleEndian(data.size(), 4) + data;
    // The size counts "WAVE" and the chunks, but not the 8 bytes before them.
    return "RIFF" + littleEndian(4 + chunks.size(), 4) + "WAVE" + chunks;
}

TEST_F(AudioTest, AFileGivesItsSamplesAndOneOfAnotherKindIsAnError) {
    // Six samples in two channels make three frames. Both ends of the 16-bit range and small
    // negative values would show a wrong sign or byte order.
    const std::vector<std::int16_t> samples{-32768, 32767, 1, -2, 300, -400};
    for (const bool extensible : {false, true}) {
        const Ptr<AudioClip> clip = AudioClip::read(waveFile(formatChunk(1, 2, 16, extensible), samples));
        const SoundData& data = *clip->data();
        EXPECT_EQ(data.channels, 2);
        EXPECT_EQ(data.sampleRate, 22050);
        EXPECT_EQ(data.frameCount(), 3U);
        EXPECT_EQ(std::vector<std::int16_t>(data.samples.begin(), data.samples.end()), samples);
    }
    // Each of these headers leaves the supported form in one respect: sample size, encoding or
    // number of channels.
    EXPECT_THROW(AudioClip::read(waveFile(formatChunk(1, 1, 8), {0})), Error) << "8-bit";
    EXPECT_THROW(AudioClip::read(waveFile(formatChunk(3, 1, 16), {0})), Error) << "not PCM";
    EXPECT_THROW(AudioClip::read(waveFile(formatChunk(1, 6, 16), {0})), Error) << "surround";
}

} // namespace
} // namespace tw
