#pragma once

#include <string_view>

#include "Signal.h"

// The voices that tunes and effects share. Each peaks near 1.
namespace tw::sounds {

using Instrument = Signal (*)(float hertz, float seconds);

/// The frequency of a note such as "A4", "F#5" or "Bb2".
float pitchOf(std::string_view note);

Signal chime(float hertz, float seconds);
Signal lute(float hertz, float seconds);
Signal bass(float hertz, float seconds);
Signal concertina(float hertz, float seconds);
Signal whistle(float hertz, float seconds);
Signal fiddle(float hertz, float seconds);
Signal horn(float hertz, float seconds);

Signal drum(float hertz, float seconds);
Signal woodKnock(float hertz, float seconds);
Signal metalRing(float hertz, float seconds);
Signal snare();
Signal tambourine();

/// Something passing through the air.
Signal whoosh(Sweep hertz, float seconds, uint32_t seed);
/// A charge going off; the lower `hertz` is, the bigger the gun.
Signal blast(float hertz, float seconds, uint32_t seed);
/// Strained timber or a dry hinge.
Signal creak(Sweep hertz, float seconds);

} // namespace tw::sounds
