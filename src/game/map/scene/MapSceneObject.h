#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/map/camera/GlobalMapInputHandler.h"

namespace tw {

class IRegionObjectsInteractor;
struct MapObject;
struct PoolObjectData;

/// A thing on the map that can be tapped. It is named after its map object, and tells its label where to point. The
/// class is named apart from the engine's `SceneObject`, which every object of a scene is.
class MapSceneObject : public GlobalMapInputRedirect, public IPointerClickHandler {
    TW_CLASS(MapSceneObject, GlobalMapInputRedirect);

    // How far above the object its label points.
    static constexpr float ClanShipOffset = 8;
    static constexpr float MatchPointOffset = 18;

    Event<> onClick;
    bool isClanShip = false;
    bool isMatchPoint = false;

    Vec3 labelAnchorPosition() const;
    /// A chest that has been collected opens.
    void update(const Ptr<MapObject>& data);
    /// What puts a chest or a ship back in its place; nothing for other kinds.
    Ptr<PoolObjectData> getSaveData() const;

    void click();
    void onPointerClick(PointerEventData&) override { click(); }

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void holdShipFor(const Ptr<MapObject>& interaction);
    void releaseShip();
    void playChestOpening();
    // The chest's clip calls these two.
    void detachParticle();
    void destroy();

    LazyInjection<IRegionObjectsInteractor> _regionInteractor;
    Ptr<MapObject> _data;
    std::optional<Vec3> _constantPosition;
    Ref<SceneObject> _particle;
};

/// A ship that lies at anchor until a mission is done.
class Fake_Ship : public MapSceneObject {
    TW_CLASS(Fake_Ship, MapSceneObject);

    std::string missionName;
    std::string shipType;

protected:
    void whenStarted() override;
};

} // namespace tw
