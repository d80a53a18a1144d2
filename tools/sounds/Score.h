#pragma once

#include <string_view>

#include "Instruments.h"

// Turns written music into sound. Time is counted in steps of `step` seconds; bar lines are only for the reader.
namespace tw::sounds {

/// Notes with their lengths, one step unless given; "-" is a rest: "A4:2 D5 | -:3 F#5:3".
Signal playTune(Instrument instrument, std::string_view notes, float step, float transposeRatio = 1);

/// Plays one bar of `figure` over each of the chords ("D3m Bb2 F3": a root, with "m" for minor). The figure has a
/// character for every step: a digit picks a note of the chord counting up from the root, "x" strums the whole
/// chord, "." rests and "_" holds.
Signal playChords(Instrument instrument, std::string_view chords, std::string_view figure, float step,
                  float transposeRatio = 1);

/// Repeats a bar of hits: "X" is loud, "x" soft and "." silent.
Signal playBeat(const Signal& hit, std::string_view figure, int bars, float step);

} // namespace tw::sounds
