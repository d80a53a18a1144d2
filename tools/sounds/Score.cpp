/*
 * Turns written notes, chords and beats into one signal by rendering each sound with an instrument
 * and adding it at its step. Text is first split into words, and a running position in steps then
 * gives every start time. Sounds are mixed rather than joined, so one that rings past its length
 * overlaps the next. Rests add no samples, so a part that ends in a rest comes out shorter than
 * its written length.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace tw::sounds {
namespace {

constexpr float kStrumSeconds = 0.014f;

// A bar line is dropped only when spaces set it apart; otherwise it stays inside the word.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        if (word != "|") {
            words.push_back(word);
        }
    }
    return words;
}

// Counts up through root, third and fifth, and goes an octave higher after every three. Index 4 of
// "D3m" is the minor third plus an octave, 3 + 12 = 15 semitones above D3.
float chordNote(std::string_view chord, int index) {
    const bool minor = chord.ends_with('m');
    const int intervals[] = {0, minor ? 3 : 4, 7};
    const int semitones = intervals[index % 3] + index / 3 * 12;
    return pitchOf(chord.substr(0, chord.size() - (minor ? 1 : 0))) *
           std::pow(2.0f, static_cast<float>(semitones) / 12);
}

Signal playBar(Instrument instrument, std::string_view chord, std::string_view figure, float step, float ratio) {
    Signal bar;
    for (size_t i = 0; i < figure.size(); ++i) {
        // A note lasts until the next character that is not an underscore. The search finds
        // nothing when the hold runs to the end of the bar, and the minimum then stops it there.
        const size_t end = std::min(figure.find_first_not_of('_', i + 1), figure.size());
        const float length = static_cast<float>(end - i) * step;
        const float start = static_cast<float>(i) * step;
        if (figure[i] == 'x') {
            for (int note = 0; note < 3; ++note) {
                // Each string starts 14 ms after the one below it, like a hand crossing them.
                bar.add(instrument(chordNote(chord, note) * ratio, length), 0.5f,
                        start + static_cast<float>(note) * kStrumSeconds);
            }
        } else if (figure[i] >= '0' && figure[i] <= '9') {
            bar.add(instrument(chordNote(chord, figure[i] - '0') * ratio, length), i == 0 ? 1 : 0.8f, start);
        }
    }
    return bar;
}

} // namespace

Signal playTune(Instrument instrument, std::string_view notes, float step, float transposeRatio) {
    Signal tune;
    Dice touch(1);
    int position = 0;
    for (const std::string& word : wordsOf(notes)) {
        const size_t colon = word.find(':');
        const int steps = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        if (word.front() != '-') {
            const float hertz = pitchOf(word.substr(0, colon)) * transposeRatio;
            // The fixed seed varies the loudness a little from note to note but gives the same
            // playing on every run.
            tune.add(instrument(hertz, static_cast<float>(steps) * step), touch.between(0.85f, 1),
                     static_cast<float>(position) * step);
        }
        position += steps;
    }
    return tune;
}

Signal playChords(Instrument instrument, std::string_view chords, std::string_view figure, float step,
                  float transposeRatio) {
    Signal part;
    size_t position = 0;
    for (const std::string& chord : wordsOf(chords)) {
        part.add(playBar(instrument, chord, figure, step, transposeRatio), 1, static_cast<float>(position) * step);
        // The figure's length is the bar's length, so a chord always moves time on by that many
        // steps.
        position += figure.size();
    }
    return part;
}

Signal playBeat(const Signal& hit, std::string_view figure, int bars, float step) {
    Signal part;
    for (size_t i = 0; i < figure.size() * static_cast<size_t>(bars); ++i) {
        const char stroke = figure[i % figure.size()];
        if (stroke != '.') {
            part.add(hit, stroke == 'X' ? 1 : 0.5f, static_cast<float>(i) * step);
        }
    }
    return part;
}

} // namespace tw::sounds
