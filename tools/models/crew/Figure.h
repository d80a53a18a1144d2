#pragma once

#include "models/crew/Looks.h"
#include "models/crew/Rig.h"

namespace tw::models {

/// Dresses the rig after a look.
class Figure {
public:
    explicit Figure(Look look);

    /// The bones, "Body", and the pieces "Grade1" to "Grade4" that enhancement reveals.
    ModelFile model() const;
    /// The body frozen in a pose, for pictures.
    Shape posed(const Pose& pose, bool armed) const;

private:
    Shape body() const;
    Shape torso() const;
    Shape ribs() const;
    Shape overgarment() const;
    Shape skirts() const;
    Shape neckwear() const;
    Shape backwear() const;
    Shape arms() const;
    Shape legs() const;
    List<Shape> grades() const;

    /// A ring round the trunk, `size` times as wide as the chest.
    Ring trunk(float y, float size, Paint paint) const;
    /// A strap from the right shoulder to the left hip.
    Shape baldric(Paint paint, float size) const;
    /// Takes a shape from a bone's own space to where it rests, bound to that bone.
    Shape on(Bone bone, const Shape& shape) const;
    Shape onBoth(Bone right, Bone left, const Shape& shape) const;
    bool isBony() const { return _look.frame == Frame::Skeleton; }

    Look _look;
    List<Node> _bones;
    Paint _cloth;
    Paint _trim;
    float _chestWidth;
    float _chestDepth;
    float _limb;
};

} // namespace tw::models
