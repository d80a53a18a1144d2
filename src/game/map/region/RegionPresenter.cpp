/*
 * Builds and runs the map of one region, or the global map: it joins the scene's objects to their
 * data by name, gives them labels and passes taps on to the interactor. `whenStarted` makes the
 * model, fills the maps of static objects, pools and pooled objects, and then listens for updates.
 * An update by name reaches a static object, a pooled object or a whole pool. In a region the
 * camera and the pooled objects are saved on a timer, after interactions, on quit and at the end,
 * so that a later visit can continue from them.
 */
#include "game/map/region/RegionPresenter.h"

#include "engine/render/Shader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/IPlayerCamera.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/scheduling/ITimer.h"
#include "game/data/Position.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/RegionScreen.h"
#include "game/map/buttons/MapButtons.h"
#include "game/map/chests/IChestsController.h"
#include "game/map/labels/Label.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/objects/IPoolObjectsSaver.h"
#include "game/map/objects/MapObject.h"
#include "game/map/region/IRegionModel.h"
#include "game/map/region/OpenedRegions.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/map/scene/ObjectsPool.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "RegionPresenter";
constexpr int SAVE_STATE_INTERVAL = 20000;
constexpr char AutobotTooltipKey[] = "under_bot_attack";
constexpr char kDesaturatedKeyword[] = "FSATURATE";
/// Where a label waits until it is first placed.
constexpr Vec3 kOffScreen{-20000, 0, 0};
constexpr float kCentringSeconds = 1;
constexpr float kVictimCentringSeconds = 0.5f;

// Tells whether a pooled object should leave the map. Kinds other than chests and ships are never
// gone.
bool isGone(const Ptr<MapObject>& item) {
    if (const auto chest = item.as<MapObjectChest>()) {
        return chest->state == MapObjectChest::State::Finished || chest->state == MapObjectChest::State::Waited;
    }
    const auto ship = item.as<MapObjectShip>();
    return ship &&
           (ship->state == MapObjectShip::State::PreliminaryEnded || ship->state == MapObjectShip::State::Finished);
}

// Stricter than the opposite of `isGone` for chests: one that is neither `Active` nor gone is not
// added, but stays if it is already shown.
bool appears(const Ptr<MapObject>& item) {
    const auto chest = item.as<MapObjectChest>();
    return chest ? chest->state == MapObjectChest::State::Active : !isGone(item);
}

// Fills `items` and returns true only if the pool holds objects of type `T`. On false `items` is
// untouched, so calls can be chained with `||`.
template <class T>
bool takeItems(const Ptr<MapObject>& data, List<Ptr<MapObject>>& items) {
    const auto pool = data.as<MapObjectPooled<T>>();
    if (pool) {
        items.assign(pool->pooled.begin(), pool->pooled.end());
    }
    return static_cast<bool>(pool);
}

Ptr<Position4D> positionOf(const MapSceneObject& sceneObject) {
    return make<Position4D>(sceneObject.transform()->position());
}

void centreCameraOn(const MapSceneObject& sceneObject, float seconds) {
    if (const Ref<IPlayerCamera> camera = service<ISceneObjects>()->playerCamera()) {
        camera->animateChangePosition(positionOf(sceneObject), seconds, {}, TargetScreenPosition::Center);
    }
}

void pushVictim(const Ref<Labels::Label>& label) {
    // Only labels that implement `IAutobotVictim` care about the bot; a missing label or another
    // kind is passed over.
    if (const Ref<IAutobotVictim> victim = label.as<IAutobotVictim>()) {
        victim->pushCurrentVictim(service<IAutoBotModel>());
    }
}

void discard(const Ref<Labels::Label>& label) {
    if (label) {
        // Hidden first, so that the label is out of sight even if its destruction takes effect
        // later.
        label->object()->setActive(false);
        label->object()->destroy();
    }
}

} // namespace

TW_FIELDS(RegionPresenter, _bossLabel, _chestLabel, _shipLabel, _pvpShipLabel, _encounterLabel, _pvpBuildingLabel,
          _weeklyLabel, _regionLabel, _lockedRegionText, _buttons);

bool RegionPresenter::Representation::active() const {
    return sceneObject && sceneObject->object()->activeSelf();
}

// Missing data leaves the object as it was. The label is optional, the scene object is not.
void RegionPresenter::Representation::update(const Ptr<MapObject>& data) const {
    if (!sceneObject || !data) {
        return;
    }
    sceneObject->update(data);
    if (label) {
        label->update(data);
    }
}

void RegionPresenter::whenStarted() {
    const Ref<RegionScreen> screen = SceneObject::findOfType<RegionScreen>();
    const Ref<GlobalMapScreen> globalMap = screen.as<GlobalMapScreen>();
    const Ptr<GOPlayer> player = service<IPlayerState>()->state();
    _model = service<ISmartFactory<IRegionModel>>()->create();
    regionMissionId = screen->name();
    // Works before `init`, since it only searches the library.
    regionId = _model->toRegionId(regionMissionId);
    _model->init(regionMissionId);

    const bool isOpen = GOPlayerExtension::regionOpened(player->regions, regionId);
    if (isOpen || globalMap) {
        // The global map is built even if its own region id is not among the opened ones. A locked
        // region gets no objects, so it needs no updates either.
        buildSceneObjects(*screen);
        buildPools(*screen);
        // Subscribed after the build, when the maps used to look up a name are filled.
        _model->onObjectUpdated() += bind(this, &RegionPresenter::onObjectUpdated);
    } else {
        // A global shader keyword outlives this scene, so `whenDestroyed` has to switch it off
        // again.
        Shader::globals().enableKeyword(kDesaturatedKeyword);
        _lockedRegionText->setActive(true);
    }
    if (isOpen) {
        // A locked region is not remembered, or the next start would open a region the player
        // cannot use.
        _model->savePlayerCurrentMission();
    }
    if (globalMap) {
        globalMap->setOpenedRegionCount(openedRegions(*player).count());
    } else {
        loadPlayerState();
        const auto save = bind(this, &RegionPresenter::savePlayerAndPoolsState);
        // The timer and the quit notice share one handler. `_saveTask` also serves as the mark
        // that there is something to save at the end.
        _saveTask = service<ITimer>()->create(SAVE_STATE_INTERVAL, true, save);
        service<IApplicationBehaviour>()->onQuit += save;
    }
    service<IGUINotificationAggregator>()->removeNotification(NotificationType::RegionNew, regionId);
    // Announced after the objects are built, so that a listener can already find them.
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::MissionLoaded, regionMissionId);
    _buttons->connect();
    service<IAutoBotModel>()->onNextVictimUpdated += bind(this, &RegionPresenter::autobotNextVictimChanged);
}

// The handlers on the quit notice and on the bot's victim are dropped with this component, and the buttons drop
// theirs with their own. The global map keeps no camera of the player's, so only a region has anything to save.
void RegionPresenter::whenDestroyed() {
    Shader::globals().disableKeyword(kDesaturatedKeyword);
    // Null if the component is destroyed without having started; then there is nothing to
    // unsubscribe or save.
    if (!_model) {
        return;
    }
    // The event lives in the aggregator, so a handler left behind would be called on a destroyed
    // presenter.
    _model->onObjectUpdated().removeAll(this);
    if (_saveTask) {
        std::exchange(_saveTask, nullptr)->stop();
        // Has to come before the push below, which writes the entry that this save has just
        // brought up to date.
        savePlayerAndPoolsState();
        _model->pushSavedMissionParameters();
    }
}

void RegionPresenter::buildSceneObjects(const RegionScreen& screen) {
    for (const Ref<MapSceneObject>& sceneObject : screen.sceneObjects) {
        // The name in the scene is the key for the data, so renaming a scene object cuts it off
        // from its record.
        const std::string name = sceneObject->object()->name();
        const Ptr<MapObject> data = _model->getObject(name);
        if (!data) {
            _log->LogErrorFormat(kLogTag, "no data for scene object with name '{0}'", name);
            continue;
        }
        const Representation shown{sceneObject, createLabel(sceneObject, data), nullptr};
        // Must run before the `active` test, because the data decides whether the object is shown.
        // One left hidden gets no click handler and no entry, so later updates by name pass it by.
        shown.update(data);
        pushVictim(shown.label);
        if (shown.active()) {
            sceneObject->onClick += bind(this, [this, label = shown.label] { sceneObjectTouched(label); });
            _staticObjects.set(name, shown);
        }
    }
}

// Picks the template by the first matching type. The PvP ship stands before the plain ship, so an
// object that answers to both gets the PvP label.
Ref<Labels::Label> RegionPresenter::labelTemplate(const Ptr<MapObject>& data) {
    const std::pair<Ptr<MapObject>, Ref<Labels::Label>> kinds[] = {
        {data.as<MapObjectPvPBuilding>(), _pvpBuildingLabel},
        {data.as<MapObjectEncounter>(), _encounterLabel},
        {data.as<MapObjectChest>(), _chestLabel},
        {data.as<MapObjectPvPShip>(), _pvpShipLabel},
        {data.as<MapObjectShip>(), _shipLabel},
        {data.as<MapObjectBoss>(), _bossLabel},
        {data.as<MapObjectRegion>(), _regionLabel},
        {data.as<MapObjectWeekly>(), _weeklyLabel},
    };
    const std::string kind = typeName(typeid(*data));
    for (const auto& [match, label] : kinds) {
        // A missing template is logged once per kind and not for each object.
        if (match && !label && !_kindsWithoutLabel.contains(kind)) {
            _kindsWithoutLabel.set(kind, true);
            _log->LogErrorFormat(kLogTag, "the scene sets no label template for '{0}'; its objects go without labels",
                                 kind);
        }
        if (match) {
            return label;
        }
    }
    _log->LogErrorFormat(kLogTag, "unknown data type '{0}' in createLabel()", kind);
    return nullptr;
}

Ref<Labels::Label> RegionPresenter::createLabel(const Ref<MapSceneObject>& sceneObject, const Ptr<MapObject>& data) {
    const Ref<Labels::Label> original = labelTemplate(data);
    if (!original) {
        return nullptr;
    }
    const Ref<Labels::Label> label = instantiate(original, SceneObjects::LabelsContainer::instance());
    // `sceneObjectTouched` reads this name back to find the object, so it has to equal the
    // object's key.
    label->object()->setName(sceneObject->object()->name());
    // Takes the layer of the labels container, for all children too, so that the label is drawn
    // with the others there.
    label->object()->setLayerRecursively(label->object()->parent()->layer());
    label->transform()->setLocalScale(Vec3::one());
    label->transform()->setLocalPosition(kOffScreen);
    label->init(sceneObject);
    label->onClick += bind(this, &RegionPresenter::sceneObjectTouched);
    label->onVisibleChange += [] { service<IEventDispatcher>()->executeEvent(GlobalEventsName::OtherUIRefreshed); };
    return label;
}

void RegionPresenter::buildPools(const RegionScreen& screen) {
    for (const Ref<ObjectsPool>& pool : screen.sceneObjectsPool) {
        const std::string name = pool->object()->name();
        if (const Ptr<MapObject> data = _model->getObject(name)) {
            // Fills the pool at once with what the data holds now; later changes come through
            // `onObjectUpdated`.
            updatePoolContainer(pool, data);
            _pools.set(name, pool);
        } else {
            _log->LogErrorFormat(kLogTag, "no data for pool object '{0}'", name);
        }
    }
}

void RegionPresenter::updatePoolContainer(const Ref<ObjectsPool>& pool, const Ptr<MapObject>& data) {
    if (const auto chests = data.as<MapObjectPooled<MapObjectChest>>()) {
        // Comes before the items are read, so that the loop below sees the chests as the
        // controller has left them.
        service<IChestsController>()->updateChestsData(chests, regionMissionId,
                                                       service<IMissionHelper>()->getMission(chests->id));
    }
    List<Ptr<MapObject>> items;
    // The calls stop at the first type that fits. If none does, `items` stays empty and the loop
    // has nothing to do.
    if (!takeItems<MapObjectChest>(data, items) && !takeItems<MapObjectShip>(data, items) &&
        !takeItems<MapObjectPvPShip>(data, items)) {
        _log->LogErrorFormat(kLogTag, "unknown pooled type for pool object '{0}'", pool->object()->name());
    }
    // A new `Active` chest is added, updated and saved. When it is `Finished`, it is not added
    // again, `updatePooled` removes it, and `savePooled` finds nothing to save. An item that was
    // never shown passes through all steps without effect.
    for (const Ptr<MapObject>& item : items) {
        if (!_poolObjects.contains(item->id) && appears(item)) {
            addPooled(pool, item);
        }
        updatePooled(item->id, item);
        savePooled(item->id);
    }
}

void RegionPresenter::addPooled(const Ref<ObjectsPool>& pool, const Ptr<MapObject>& item) {
    // The saved record goes to the pool with the id, so that an object from an earlier visit can
    // pick up where it was.
    Representation added{pool->addSceneObject(item->id, _model->getPoolData(item->id)), nullptr, pool};
    if (added.sceneObject) {
        // A parked ship that sets off under a new name leaves its old label behind.
        for (const std::string& name : _poolObjects.keys()) {
            // The pool may hand out a scene object that is already listed under another name. Two
            // entries for one object would let the old name update or remove it.
            if (_poolObjects.at(name).sceneObject == added.sceneObject) {
                discard(_poolObjects.at(name).label);
                _poolObjects.erase(name);
            }
        }
        added.label = createLabel(added.sceneObject, item);
        // Without a label the object is shown and kept as any other, but a tap on it has nothing to act on.
        if (added.label) {
            added.sceneObject->onClick += bind(added.label.get(), &Labels::Label::click);
            added.label->update(item);
            // Each new label hears of the bot's victim as it is made; that covers those the pools build at the start.
            pushVictim(added.label);
        }
    }
    _poolObjects.set(item->id, added);
}

void RegionPresenter::updatePooled(const std::string& name, const Ptr<MapObject>& item) {
    // A copy and not a reference, as the entry is erased below while its label is still needed. An
    // unknown name gives an empty copy, on which nothing happens.
    const Representation pooled = _poolObjects.get(name);
    pooled.update(item);
    // An object that is already hidden keeps its entry, even when its data says it is gone.
    if (pooled.active() && isGone(item)) {
        pooled.pool->removeFromPool(name);
        _poolObjects.erase(name);
        discard(pooled.label);
    }
}

void RegionPresenter::savePooled(const std::string& name) {
    const Representation pooled = _poolObjects.get(name);
    // Also covers a name that has just been removed, since its empty copy is not active.
    if (!pooled.active()) {
        return;
    }
    if (const Ptr<PoolObjectData> saved = pooled.sceneObject->getSaveData()) {
        _model->saveObjectData(name, saved);
    } else {
        _log->LogErrorFormat(kLogTag, "couldn't getSaveData() for '{0}'", name);
    }
}

// The event covers objects of other regions too, so a name found in none of the three maps is
// ignored without a log.
void RegionPresenter::onObjectUpdated(const std::string& objectName) {
    if (_staticObjects.contains(objectName)) {
        _staticObjects.get(objectName).update(_model->getObject(objectName));
    } else if (_poolObjects.contains(objectName)) {
        // An item's own update can change or remove it but not add it; new items come in through
        // the update of their pool below.
        updatePooled(objectName, _model->getObject(objectName));
    } else if (const Ref<ObjectsPool> pool = _pools.get(objectName)) {
        updatePoolContainer(pool, _model->getObject(objectName));
    }
}

// The pointer leads into one of the maps and must not be kept past a change to them. Null means
// that the object is not on the map.
const RegionPresenter::Representation*
RegionPresenter::representationByObjectName(const std::string& objectName) const {
    const Representation* found =
        _staticObjects.contains(objectName) ? _staticObjects.find(objectName) : _poolObjects.find(objectName);
    // A pooled entry can exist without a scene object, if the pool gave none.
    if (!found || !found->sceneObject) {
        _log->LogErrorFormat(kLogTag, "couldn't find object by name '{0}'", objectName);
        return nullptr;
    }
    return found;
}

void RegionPresenter::sceneObjectTouched(const Ref<Labels::Label>& label) {
    if (label) {
        // The label carries its object's name, so one handler serves all labels.
        touch(label->object()->name(), label->isInScreenRange());
    } else {
        _log->LogError(kLogTag, "tried to interact with some object '{0}' with no label!");
    }
}

void RegionPresenter::interact(const std::string& objectName) {
    // A call from code counts as in range, so it interacts at once instead of first bringing the
    // object into view.
    touch(objectName, true);
}

void RegionPresenter::touch(const std::string& objectName, bool inScreenRange) {
    const Ptr<MapObject> data = _model->getObject(objectName);
    if (!data) {
        _log->LogErrorFormat(kLogTag, "no data exists for object with name '{0}' when tried to interact", objectName);
        return;
    }
    const Representation* touched = representationByObjectName(objectName);
    if (!touched) {
        return;
    }
    // A tap on an object out of range only moves the camera to it; another tap is needed to
    // interact.
    if (!inScreenRange) {
        centreCameraOn(*touched->sceneObject, kCentringSeconds);
    } else if (!explainVictim(*touched)) {
        service<IRegionObjectsInteractor>()->sceneObjectInteract(data, positionOf(*touched->sceneObject));
        // Saves at once, because the interaction may lead away from the map before the timer
        // fires.
        savePlayerAndPoolsState();
    }
}

// True means that the tap has been dealt with, and `touch` then starts no interaction. An object
// without a label is never a victim here.
bool RegionPresenter::explainVictim(const Representation& touched) {
    const Ref<IAutobotVictim> victim = touched.label.as<IAutobotVictim>();
    if (!victim || !victim->isVictim()) {
        return false;
    }
    if (!touched.label->isInSceenCenter()) {
        centreCameraOn(*touched.sceneObject, kVictimCentringSeconds);
    }
    Tooltip::Settings settings(Tooltip::Type::autobot_victim, AutobotTooltipKey, victim->victimAnchor());
    // Fixes the side of the screen for the tooltip, instead of leaving it to the position of the
    // anchor.
    settings.ForceScreenPart = ScreenPart::LeftDown;
    Tooltip::show(settings, victim->victimAnchor());
    return true;
}

void RegionPresenter::autobotNextVictimChanged() {
    // Goes through both maps, because the mark has to leave the old victim as well as reach the
    // new one.
    for (const auto* cache : {&_staticObjects, &_poolObjects}) {
        for (const auto& [name, shown] : *cache) {
            pushVictim(shown.label);
        }
    }
}

void RegionPresenter::loadPlayerState() {
    const Ref<IPlayerCamera> camera = service<ISceneObjects>()->playerCamera();
    // Without a saved position the camera stays where the scene has put it.
    if (const Ptr<MissionExtra> saved = _model->getPlayerState(); saved && camera) {
        camera->setPosition(saved->cameraPosition);
    }
}

void RegionPresenter::savePlayerAndPoolsState() {
    const Ref<IPlayerCamera> camera = service<ISceneObjects>()->playerCamera();
    // Without a screen or a camera nothing is saved, the pooled objects included, so the last good
    // save stays in place.
    if (!service<IGUIManager>()->currentScreen() || !camera) {
        return;
    }
    const auto state = make<MissionExtra>();
    // Not the zoom of an open encounter, which the player did not choose.
    state->cameraPosition = camera->restingPosition();
    _model->saveCurrentMissionParametersLocal(*state);
    // Pooled objects move between updates, so their records are refreshed here and not only when
    // their data changes.
    for (const std::string& name : _poolObjects.keys()) {
        savePooled(name);
    }
}

} // namespace tw
