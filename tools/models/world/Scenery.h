#pragma once

#include "models/ModelFile.h"

namespace tw::models {

/// A piece of the world, sorted by material so that any sum of pieces draws in at most four batches.
struct Scenery {
    Shape solid;
    Shape foliage;
    Shape cloth;
    Shape glow;

    Scenery& operator+=(const Scenery& other);
    Scenery operator+(const Scenery& other) const { return Scenery(*this) += other; }
    Scenery placed(Vec3 position, float yaw = 0, float scale = 1) const;
    /// What shows above a sea at `height`.
    Scenery above(float height) const;

    Shape merged() const { return solid + foliage + cloth + cloth.flipped() + glow; }
    ModelFile model() const;
};

/// The land and plant colours of a region.
struct Climate {
    enum class Trees { Palms, Cypresses, Dead };

    std::string name;
    Paint sand;
    Paint grass;
    Paint cliff;
    Paint leaves;
    Trees trees;
};

const Climate& shallows();
const Climate& strait();
const Climate& crown();

} // namespace tw::models
