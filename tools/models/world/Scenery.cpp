/*
 * Works on the four material shapes of a piece in step: adding, placing and cutting at a height
 * treat each shape alone, so a piece stays sorted until model() gives each shape its own part. The
 * three climates are built on their first call and then handed out by reference to the same
 * object.
 */
#include "models/world/Scenery.h"

namespace tw::models {

Scenery& Scenery::operator+=(const Scenery& other) {
    solid += other.solid;
    foliage += other.foliage;
    cloth += other.cloth;
    glow += other.glow;
    return *this;
}

Scenery Scenery::placed(Vec3 position, float yaw, float scale) const {
    return {solid.placed(position, yaw, scale), foliage.placed(position, yaw, scale),
            cloth.placed(position, yaw, scale), glow.placed(position, yaw, scale)};
}

Scenery Scenery::above(float height) const {
    return {solid.above(height), foliage.above(height), cloth.above(height), glow.above(height)};
}

// Cloth goes in as one layer here, whereas merged() adds a flipped copy for its back.
ModelFile Scenery::model() const {
    ModelFile file;
    file.addPart("Solid", solid);
    file.addPart("Foliage", foliage, kVegetationMaterial);
    file.addPart("Cloth", cloth, kSailMaterial);
    file.addPart("Glow", glow, kGlowMaterial);
    return file;
}

const Climate& shallows() {
    static const Climate climate{"shallows", 0xF3DDA0, 0x7CBF4E, 0xA8957A, 0x4CA83E, Climate::Trees::Palms};
    return climate;
}

const Climate& strait() {
    static const Climate climate{"strait", 0xF0CC8A, 0xB5B04E, 0xD0904E, 0x4E7F3A, Climate::Trees::Cypresses};
    return climate;
}

const Climate& crown() {
    static const Climate climate{"crown", 0x9A93A4, 0x55756C, 0x524E64, 0x4E8F78, Climate::Trees::Dead};
    return climate;
}

} // namespace tw::models
