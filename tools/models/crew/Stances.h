#pragma once

#include "models/crew/Rig.h"

namespace tw::models {

/// A way of fighting: three postures, from which all of its clips are made.
struct Stance {
    std::string name;
    Pose guard;
    Pose windUp;
    Pose strike;
    /// Shoots from where it stands instead of lunging.
    bool ranged = false;
};

const List<Stance>& stances();

/// The rig with every clip of the stance; docs/models.md lists them with their timing.
ModelFile clipsOf(const Stance& stance);

} // namespace tw::models
