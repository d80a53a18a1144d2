#pragma once

#include "game/graphics/lines/WaterDrop.h"

namespace tw {

class LineBatcher;
class Texture;
struct WaterDropsSettings;

/// Drops of water that run down the camera's lens.
class LensDrops {
public:
    /// Moves the drops by one frame and draws them over the active target, refracting `scene`.
    void RenderWaterDrops(const WaterDropsSettings& settings, const Ptr<Texture>& scene);
    /// Lets go of the meshes; the drops go on where they were.
    void releaseMeshes();
    int count() const { return _waterDropsList.count(); }

private:
    void spawn(const WaterDropsSettings& settings);

    Ptr<LineBatcher> _lineBatcher;
    List<WaterDrop> _waterDropsList;
    float _waterDropsSpawnTimer = 0;
};

} // namespace tw
