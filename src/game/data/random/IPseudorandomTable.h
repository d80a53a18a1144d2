#pragma once

#include "base/Ptr.h"

namespace tw {

/// A cursor that goes round the table of numbers.
class IRandom : public virtual Object {
public:
    /// Moves to the seed's position.
    virtual void init(int seed) = 0;
    virtual double next() = 0;
};

/// The fixed table of numbers from 0 to 1 that the heroes' dodge tests draw from.
class IPseudorandomTable : public virtual Object {
public:
    /// Each source is independent; equal seeds give equal numbers.
    virtual Ptr<IRandom> getRandomizer(int seed) = 0;
};

} // namespace tw
