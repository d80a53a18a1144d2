#pragma once

#include "base/Record.h"
#include "engine/math/Vec.h"

namespace tw::ShipsBattle {

/// One clip that a hero on deck plays, and where it stands for it.
struct AnimationParameters {
    std::string name;
    Vec3 heroSpawn;
    Vec3 heroSpawnRotation;
    std::string weaponRight;
    std::string weaponLeft;
    List<std::string> postAnimations;
};
TW_STRUCT(AnimationParameters);

/// A place on deck, which holds one hero at most.
struct RoomAnimParameters {
    std::string name;
    List<AnimationParameters> animations;
};
TW_STRUCT(RoomAnimParameters);

/// A cabin's outline and its piece of deck, by their object names in the ship's scene.
struct BuffsParameters {
    std::string name;
    std::string outlineName;
    std::string deckName;
};
TW_STRUCT(BuffsParameters);

/// One ship's scene.
struct SceneInfo {
    std::string name;
    List<RoomAnimParameters> roomParameters;
    List<BuffsParameters> buffsParameters;
};
TW_STRUCT(SceneInfo);

} // namespace tw::ShipsBattle

namespace tw {

/// The packaged "Settings/TechTreeSettings": the ships' scenes, by ship template id.
struct TechTreeSettings : Record {
    static Ptr<TechTreeSettings> load();

    /// None for a ship without a scene of its own.
    const ShipsBattle::SceneInfo* sceneOf(const std::string& shipId) const;

    List<ShipsBattle::SceneInfo> scenes;

    TW_RECORD(TechTreeSettings);
};

} // namespace tw
