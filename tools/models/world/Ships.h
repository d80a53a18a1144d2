#pragma once

#include "models/world/Scenery.h"

namespace tw::models {

struct ShipPlan {
    std::string name;
    float length;
    int masts;
    Paint planking;
    Paint stripe;
    Paint canvas;
    Paint ensign;
};

List<ShipPlan> shipPlans();

/// A ship afloat at the origin, bow towards +z. Its "Sails" have the blend shapes "furl" and "flutter".
ModelFile shipModel(const ShipPlan& plan);
/// The same as a fixed piece of a backdrop.
Scenery shipScenery(const ShipPlan& plan);
/// A square sail hanging from a yard at the origin, bellying towards +z.
Shape squareSail(float width, float height, Paint canvas);

} // namespace tw::models
