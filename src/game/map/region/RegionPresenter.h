#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class ILog;
class IRegionModel;
class ITimerTask;
class MapButtons;
class MapSceneObject;
class ObjectsPool;
class RegionScreen;
struct MapObject;

namespace Labels {
class Label;
}

/// Runs a region's scene or the global map's: gives each object its label, fills the pools, turns taps into
/// interactions and saves the camera. `SceneObjects::RegionPresenter` finds it.
class RegionPresenter : public Component {
    TW_CLASS(RegionPresenter, Component);

    /// The name of the screen: a region's mission, or "GlobalMapScreen".
    std::string regionMissionId;
    /// Empty on the global map.
    std::string regionId;

    /// Taps the object as the player would, even when it is off the screen.
    void interact(const std::string& objectName);

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    /// A scene object with its label. A pooled one that found no spawn point has neither. One record serves the fixed
    /// objects and the pooled ones, which also hold their pool: the presenter does the pooled steps itself.
    struct Representation {
        Ref<MapSceneObject> sceneObject;
        Ref<Labels::Label> label;
        Ref<ObjectsPool> pool;

        bool active() const;
        void update(const Ptr<MapObject>& data) const;
    };

    void buildSceneObjects(const RegionScreen& screen);
    void buildPools(const RegionScreen& screen);
    Ref<Labels::Label> labelTemplate(const Ptr<MapObject>& data);
    Ref<Labels::Label> createLabel(const Ref<MapSceneObject>& sceneObject, const Ptr<MapObject>& data);
    void updatePoolContainer(const Ref<ObjectsPool>& pool, const Ptr<MapObject>& data);
    void addPooled(const Ref<ObjectsPool>& pool, const Ptr<MapObject>& item);
    void updatePooled(const std::string& name, const Ptr<MapObject>& item);
    void savePooled(const std::string& name);
    void onObjectUpdated(const std::string& objectName);
    const Representation* representationByObjectName(const std::string& objectName) const;

    void sceneObjectTouched(const Ref<Labels::Label>& label);
    void touch(const std::string& objectName, bool inScreenRange);
    bool explainVictim(const Representation& touched);
    void autobotNextVictimChanged();

    void loadPlayerState();
    void savePlayerAndPoolsState();

    Ref<Labels::Label> _bossLabel;
    Ref<Labels::Label> _chestLabel;
    Ref<Labels::Label> _shipLabel;
    Ref<Labels::Label> _pvpShipLabel;
    Ref<Labels::Label> _encounterLabel;
    Ref<Labels::Label> _pvpBuildingLabel;
    Ref<Labels::Label> _weeklyLabel;
    Ref<Labels::Label> _regionLabel;
    Ref<SceneObject> _lockedRegionText;
    Ref<MapButtons> _buttons;

    LazyInjection<ILog> _log;
    Ptr<IRegionModel> _model;
    StringMap<Representation> _staticObjects;
    StringMap<Representation> _poolObjects;
    StringMap<Ref<ObjectsPool>> _pools;
    /// The kinds of map object whose label template the scene leaves out, each logged once.
    StringMap<bool> _kindsWithoutLabel;
    Ptr<ITimerTask> _saveTask;
};

} // namespace tw
