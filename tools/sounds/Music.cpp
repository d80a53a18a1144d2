/*
 * Renders five pieces of music from written chords, tunes and beats. Each piece turns its parts
 * into mono signals, seats them in a stereo band at a gain and a start time, and saves the result
 * either as a loop or as a single play with its echoes left to ring. The parts of a piece share
 * one step length, and bars must add up to the same number of steps in every part, or the players
 * drift apart. Looped pieces also pass their exact written length, since the fold happens there.
 */
#include "Score.h"
#include "SoundFolder.h"

namespace tw::sounds {
namespace {

// Halving a frequency lowers it by one octave.
constexpr float kOctaveDown = 0.5f;
constexpr float kMusicPeak = 0.6f;

/// Seats the players from left (-1) to right (1) in one room.
class Band {
public:
    // Moves loudness between the sides while the two gains still add up to twice the given one. A
    // seat of 0.3 gives 0.79 on the left and 1.21 on the right, and even a seat of 1 leaves 0.3 on
    // the far side, so no player drops out of one ear.
    void add(const Signal& part, float gain, float seat, float atSeconds = 0) {
        _left.add(part, gain * (1 - seat * 0.7f), atSeconds);
        _right.add(part, gain * (1 + seat * 0.7f), atSeconds);
    }

    // The room comes before the fold, so the echoes of the last bar sound over the first one when
    // the loop repeats. The length must be the written length of the music: a shorter one piles
    // the ending onto the opening, a longer one leaves a gap.
    void saveLoop(const SoundFolder& folder, const std::string& name, float seconds) const {
        folder.save(name, left().looped(seconds), right().looped(seconds), kMusicPeak);
    }

    void saveOnce(const SoundFolder& folder, const std::string& name) const {
        folder.save(name, left(), right(), kMusicPeak);
    }

private:
    Signal left() const { return _left.inRoom(0.45f, 1.4f); }
    // The larger size stretches the echo delays by 13 percent, so the sides echo differently and
    // the room sounds wide. The tail matches the left one, which keeps both sides equally long.
    Signal right() const { return _right.inRoom(0.45f, 1.4f, 1.13f); }

    Signal _left;
    Signal _right;
};

// A rolling shanty in six-eight: the concertina takes it first, then the whistle.
void makeMapMusic(const SoundFolder& folder) {
    constexpr float kStep = 0.25f;
    constexpr int kBars = 16;
    // Sixteen bars of six steps at 0.25 s make 24 s, and the piece plays two such verses.
    constexpr float kVerse = kBars * 6 * kStep;
    constexpr std::string_view kChords = "D3m D3m C3 C3 D3m F3 C3 D3m | F3 C3 Bb2 F3 G3m D3m A2 D3m";
    constexpr std::string_view kTune = "A4:2 D5 D5:2 E5 | F5:2 E5 D5:3 | E5:2 C5 G4:2 C5 | E5:2 D5 C5:3 | "
                                       "A4:2 D5 D5:2 E5 | F5:2 G5 A5:3 | G5:2 E5 C5:2 E5 | D5:5 - | "
                                       "A5:2 A5 A5 G5 F5 | G5:2 E5 C5:3 | D5:2 F5 Bb5:2 A5 | A5:3 F5:3 | "
                                       "G5:2 G5 G5 F5 E5 | F5:2 D5 A4:3 | C#5:2 E5 A5:2 C#5 | D5:5 -";
    // The lute is set to a known peak first, so the gains of the bass and drum below are measured
    // against it.
    Signal backing = playChords(lute, kChords, "023432", kStep).withPeak(0.5f);
    // The figure holds the root for three steps and then the fifth for three.
    backing.add(playChords(bass, kChords, "0__2__", kStep, kOctaveDown), 0.5f);
    backing.add(playBeat(drum(75, 0.3f), "X..x.x", kBars, kStep), 0.25f);

    Band band;
    band.add(backing, 1, -0.15f);
    // The same rendered backing is laid down again for the second verse, so both verses rest on
    // identical playing.
    band.add(backing, 1, -0.15f, kVerse);
    band.add(playTune(concertina, kTune, kStep, kOctaveDown), 0.45f, 0.3f);
    band.add(playTune(whistle, kTune, kStep), 0.3f, 0.3f, kVerse);
    // Strums on the second and fifth steps answer the bass, and only in the second verse.
    band.add(playChords(concertina, kChords, ".x..x.", kStep), 0.2f, -0.6f, kVerse);
    band.add(playBeat(tambourine(), "...X..", kBars, kStep), 0.08f, 0.7f, kVerse);
    band.saveLoop(folder, "Music/map", 2 * kVerse);
}

// A slow waltz for far waters.
void makeAdventureMusic(const SoundFolder& folder) {
    constexpr float kStep = 0.3f;
    constexpr std::string_view kChords = "G3 E3m C3 D3 G3 B2m C3 D3 | E3m C3 G3 D3 C3 A2m D3 G3";
    constexpr std::string_view kTune = "D5:3 B4 G4:2 | E5:4 G5:2 | E5:3 D5 C5:2 | A4:6 | "
                                       "B4:3 D5 G5:2 | F#5:4 D5:2 | E5:2 G5:2 E5:2 | D5:5 - | "
                                       "G5:3 A5 B5:2 | G5:4 E5:2 | D5:3 E5 D5 B4 | A4:4 D5:2 | "
                                       "E5:3 G5 E5:2 | C5:2 E5:2 A5:2 | F#5:3 E5 F#5:2 | G5:5 -";
    Band band;
    band.add(playChords(lute, kChords, "023542", kStep), 0.35f, -0.4f);
    // One root note is held through all six steps of the bar.
    band.add(playChords(bass, kChords, "0_____", kStep, kOctaveDown), 0.45f, 0);
    band.add(playChords(concertina, kChords, "x_____", kStep), 0.12f, 0.5f);
    band.add(playTune(whistle, kTune, kStep), 0.28f, 0.2f);
    // Sixteen bars of six steps at 0.3 s come to 28.8 s.
    band.saveLoop(folder, "Music/adventure", 16 * 6 * kStep);
}

// A driving reel over war drums: horns first, then the fiddle joins an octave up.
void makeBattleMusic(const SoundFolder& folder) {
    constexpr float kStep = 0.2f;
    constexpr int kBars = 12;
    // Twelve bars of eight steps at 0.2 s make a verse of 19.2 s and a loop of 38.4 s.
    constexpr float kVerse = kBars * 8 * kStep;
    constexpr std::string_view kChords = "E3m E3m C3 D3 E3m G3 A2m B2 | C3 D3 B2 E3m";
    constexpr std::string_view kTune = "E5:3 B4 E5 F#5 G5:2 | F#5 E5 D5 F#5 E5:4 | G5:3 E5 C5 E5 G5:2 | "
                                       "A5 G5 F#5 E5 D5:4 | E5:3 B4 E5 F#5 G5:2 | B5:3 A5 G5:2 D5:2 | "
                                       "C5 E5 A5:2 G5 F#5 E5:2 | F#5:3 D#5 B4:4 | "
                                       "E5 E5 G5:2 E5 E5 C5:2 | F#5 F#5 A5:2 F#5 F#5 D5:2 | "
                                       "B5:2 A5 G5 F#5:2 D#5:2 | E5:6 -:2";
    // An underscore lengthens the note before it, so the roots on the first and fourth steps last
    // two steps and the other notes one.
    Signal backing = playChords(bass, kChords, "0_00_020", kStep, kOctaveDown).withPeak(0.55f);
    backing.add(playBeat(drum(62, 0.45f), "X..xX.x.", kBars, kStep), 0.55f);
    backing.add(playBeat(snare(), "..X...Xx", kBars, kStep), 0.22f);
    const Signal strums = playChords(lute, kChords, "x.xx.xx.", kStep);
    const Signal horns = playTune(horn, kTune, kStep, kOctaveDown);

    Band band;
    for (const float start : {0.0f, kVerse}) {
        band.add(backing, 1, 0, start);
        band.add(strums, 0.25f, -0.6f, start);
        band.add(horns, 0.42f, 0.25f, start);
    }
    // The horns play this tune an octave down, so the fiddle doubles them at the written pitch.
    band.add(playTune(fiddle, kTune, kStep), 0.25f, -0.3f, kVerse);
    band.add(playBeat(tambourine(), "xXxXxXxX", kBars, kStep), 0.07f, 0.7f, kVerse);
    band.saveLoop(folder, "Music/battle", 2 * kVerse);
}

void makeVictoryMusic(const SoundFolder& folder) {
    constexpr float kStep = 0.17f;
    constexpr std::string_view kTune = "A4 A4 A4 D5:3 | B4 D5 G5 B5:3 | A5:2 G5 E5:2 C#5 | D5:9";
    Band band;
    band.add(playTune(horn, kTune, kStep, kOctaveDown), 0.45f, 0.3f);
    band.add(playTune(whistle, kTune, kStep), 0.25f, -0.2f);
    band.add(playChords(lute, "D3 G3 A3 D3", "x__x_x", kStep), 0.4f, -0.5f);
    band.add(playChords(bass, "D2 G2 A2 D2", "0_____", kStep), 0.5f, 0);
    // Three bars of six steps bring the beat to step 18, or 3.06 s, where the deeper drum lands
    // with the final chord.
    band.add(playBeat(drum(70, 0.4f), "X..xxx", 3, kStep).add(drum(60, 0.9f), 1, 18 * kStep), 0.45f, 0);
    // The opening rest of 18 steps holds the chimes back until that same final chord.
    band.add(playTune(chime, "-:18 D6 F#6 A6 D7", kStep), 0.2f, 0.6f);
    band.saveOnce(folder, "Music/win");
}

void makeDefeatMusic(const SoundFolder& folder) {
    constexpr float kStep = 0.33f;
    constexpr std::string_view kChords = "D3m G2m A2 D3m";
    Band band;
    // The last note starts at step 12 and lasts six steps, two more than the final four-step bar
    // of the chords, so the concertina is written to end after the other players.
    band.add(playTune(concertina, "A4:2 G4 F4 | G4:2 F4 D4 | E4:2 C#4:2 | D4:6", kStep), 0.4f, 0.3f);
    band.add(playChords(lute, kChords, "0232", kStep), 0.35f, -0.4f);
    band.add(playChords(bass, kChords, "0___", kStep, kOctaveDown), 0.5f, 0);
    band.saveOnce(folder, "Music/loss");
}

} // namespace

void makeMusic(const SoundFolder& folder) {
    makeMapMusic(folder);
    makeAdventureMusic(folder);
    makeBattleMusic(folder);
    makeVictoryMusic(folder);
    makeDefeatMusic(folder);
}

} // namespace tw::sounds
