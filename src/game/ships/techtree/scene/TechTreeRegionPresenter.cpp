#include "game/ships/techtree/scene/TechTreeRegionPresenter.h"

#include "base/Clock.h"
#include "base/Fields.h"
#include "base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroesFactory.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/heroes/IHero.h"
#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/gui/core/IGameEffects.h"
#include "game/ships/TechTreeScreen.h"
#include "game/ships/techtree/scene/CabinInfo.h"

namespace tw {

TW_TABLE(TechTreeRegionPresenter) {
    TW_MEMBERS(characters, cabinUIPrefub, techTreeScreen);
    TW_OPTIONAL(techTreeScreen);
}

namespace {

constexpr float kReopenSeconds = 1;
constexpr Vec3 kLabelTurn{0, 180, 0};

/// Outlives the scene that starts it, which the new ship's scene replaces.
Routine reopenPlayerShip() {
    service<IGameEffects>()->blockInput(false, true, BlockSender::TechTree);
    co_await make<WaitSeconds>(kReopenSeconds);
    TechTreeScreen::openPlayerShip();
}

} // namespace

TechTreeRegionPresenter::TechTreeRegionPresenter() = default;
TechTreeRegionPresenter::~TechTreeRegionPresenter() = default;

void TechTreeRegionPresenter::whenCreated() {
    _random = std::make_unique<Random>(static_cast<std::uint64_t>(_clock->utcNow().unixMilliseconds()));
    startRoutine(subscribeWhenScreenExists());
}

/// The ship's scene and the screen's scene load side by side, in either order; the screen may well have shown its
/// ship by the time this one is up.
Routine TechTreeRegionPresenter::subscribeWhenScreenExists() {
    while (!techTreeScreen) {
        techTreeScreen = SceneObject::findOfType<TechTreeScreen>();
        if (!techTreeScreen) {
            co_await nextFrame;
        }
    }
    subscribe();
    if (techTreeScreen->shownTechTree()) {
        onSetTechTree();
    }
}

void TechTreeRegionPresenter::subscribe() {
    _eventDispatcher->removeEventListener(GlobalEventsName::ChangeCabinVisible,
                                          bind(this, &TechTreeRegionPresenter::changeCabinsVisible));
    _eventDispatcher->addEventListener(GlobalEventsName::ChangeCabinVisible,
                                       bind(this, &TechTreeRegionPresenter::changeCabinsVisible));
    _eventDispatcher->removeEventListener(GlobalEventsName::ScreenReady,
                                          bind(this, &TechTreeRegionPresenter::followNewScreen));
    _eventDispatcher->addEventListener(GlobalEventsName::ScreenReady,
                                       bind(this, &TechTreeRegionPresenter::followNewScreen));
    if (techTreeScreen) {
        techTreeScreen->onSetTechTree.removeAll(this);
        techTreeScreen->onSetTechTree += bind(this, &TechTreeRegionPresenter::onSetTechTree);
    }
}

/// The input was blocked while the previous ship's scene gave way to this one.
void TechTreeRegionPresenter::whenStarted() {
    _gameEffects->unblockInput(BlockSender::TechTree);
}

/// The screen's scene is loaded anew over this ship's scene when the screen is opened again for the same ship (after
/// a ship is bought in the shop), which leaves the screen found first gone: the new one is followed in its place.
void TechTreeRegionPresenter::followNewScreen(const Payload&) {
    if (techTreeScreen) {
        return;
    }
    techTreeScreen = SceneObject::findOfType<TechTreeScreen>();
    if (!techTreeScreen) {
        return;
    }
    subscribe();
    if (techTreeScreen->shownTechTree()) {
        onSetTechTree();
    }
}

void TechTreeRegionPresenter::whenDestroyed() {
    if (const Ptr<IEventDispatcher>& bus = _eventDispatcher.safeInstance()) {
        bus->removeEventListener(GlobalEventsName::ChangeCabinVisible,
                                 bind(this, &TechTreeRegionPresenter::changeCabinsVisible));
        bus->removeEventListener(GlobalEventsName::ScreenReady, bind(this, &TechTreeRegionPresenter::followNewScreen));
    }
    if (techTreeScreen) {
        techTreeScreen->onSetTechTree.removeAll(this);
    }
}

void TechTreeRegionPresenter::onSetTechTree() {
    if (!_isInited) {
        init();
    }
    updateShip();
}

void TechTreeRegionPresenter::init() {
    _currentShip = techTreeScreen->shownTechTree()->ident;
    updateScene(_currentShip);
    _isInited = true;
}

void TechTreeRegionPresenter::updateShip() {
    if (techTreeScreen->shownTechTree()->ident == _currentShip) {
        updateCabinsUI();
    } else {
        service<IHomeThreadHelper>()->executeCoroutine(reopenPlayerShip());
    }
}

void TechTreeRegionPresenter::updateScene(const std::string& shipId) {
    _choosenAnim.clear();
    const Ptr<TechTreeSettings> settings = TechTreeSettings::load();
    const ShipsBattle::SceneInfo* scene = settings ? settings->sceneOf(shipId) : nullptr;
    if (!scene) {
        return;
    }
    _sceneInfo = *scene;
    const List<Ptr<IHero>>& team = techTreeScreen->shownTeam();
    for (int index = 0; index < team.count() && index < characters.count(); ++index) {
        if (const ShipsBattle::AnimationParameters* animation = chooseAnimation()) {
            spawnHero(team[index], *animation, index);
        }
    }
}

/// A room to each hero, and a clip that no other hero plays.
const ShipsBattle::AnimationParameters* TechTreeRegionPresenter::chooseAnimation() {
    const List<ShipsBattle::RoomAnimParameters>& rooms = _sceneInfo->roomParameters;
    if (rooms.empty()) {
        return nullptr;
    }
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        const ShipsBattle::RoomAnimParameters& room = rooms[_random->next(rooms.count())];
        if (room.animations.empty()) {
            continue;
        }
        const ShipsBattle::AnimationParameters& animation = room.animations[_random->next(room.animations.count())];
        if (!_choosenAnim.contains(room.name) && !_choosenAnim.values().contains(animation.name)) {
            _choosenAnim.set(room.name, animation.name);
            return &animation;
        }
    }
    return nullptr;
}

void TechTreeRegionPresenter::spawnHero(const Ptr<IHero>& hero, const ShipsBattle::AnimationParameters& animation,
                                        int index) {
    _currentHero = _heroesFactory->createHero(hero);
    if (!_currentHero) {
        return;
    }
    const Ref<Transform> anchor = characters[index]->transform();
    anchor->setPosition(animation.heroSpawn);
    anchor->setEulerAngles(animation.heroSpawnRotation);
    const Ref<Transform> model = _currentHero->transform();
    _currentHero->object()->setParent(anchor->object(), false);
    model->setLocalPosition({});
    model->setLocalEulerAngles({});
    model->setLocalScale(Vec3(1, 1, 1));
    _currentHero->playShipAnimation(animation.name, animation.postAnimations);
    // A pastime without weapons of its own leaves the hero's.
    if (!animation.weaponRight.empty() || !animation.weaponLeft.empty()) {
        _currentHero->setWeapons(animation.weaponRight, animation.weaponLeft);
    }
}

void TechTreeRegionPresenter::updateCabinsUI() {
    for (const Ref<SceneObject>& cabin : SceneObject::findWithTag(CabinTag)) {
        labelCabin(cabin);
    }
}

void TechTreeRegionPresenter::labelCabin(const Ref<SceneObject>& cabin) {
    Ref<CabinInfo> label = cabin->getComponentInChildren<CabinInfo>(true);
    // The cabin's canvas keeps the raycaster it has: our raycasters work in screen pixels whatever resolution the
    // ship camera renders at, so no raycaster of the game's own is needed in its place.
    if (!label) {
        label = instantiate(cabinUIPrefub, cabin);
        RectTransform::of(label)->setAnchoredPosition({});
        // Its size is its template's and its animator's alone: the animator writes a scale only when the scale it
        // wants changes, so a scale set here on a later refresh would stand, and a label of a hundred times its size
        // would darken the whole ship.
        label->transform()->setLocalEulerAngles(kLabelTurn);
        if (_sceneInfo) {
            const int index = _sceneInfo->buffsParameters.findIndex(
                [&](const ShipsBattle::BuffsParameters& entry) { return entry.name == cabin->name(); });
            if (index >= 0) {
                label->addAdditionalGO(_sceneInfo->buffsParameters[index].outlineName,
                                       _sceneInfo->buffsParameters[index].deckName);
            }
        }
    }
    std::int64_t doneAt = 0;
    const std::string running = techTreeScreen->locked() ? std::string() : _techTreeModel->getUpgradingBuff(doneAt);
    label->setCabinName(cabin->name());
    label->setBuffInfo(_techTreeModel->getBuff(techTreeScreen->shownTechTree(), cabin->name()),
                       running == cabin->name() ? doneAt : 0);
    label->onCabinClick.removeAll(this);
    label->onCabinClick += bind(this, &TechTreeRegionPresenter::openUpgradeWindow);
}

void TechTreeRegionPresenter::changeCabinsVisible(const Payload& isShowed) {
    const bool shown = isShowed.valueOr(true);
    for (const Ref<SceneObject>& cabin : SceneObject::findWithTag(CabinTag)) {
        if (const Ref<CabinInfo> label = cabin->getComponentInChildren<CabinInfo>(true)) {
            label->changeCabinVisible(shown);
        }
    }
}

void TechTreeRegionPresenter::openUpgradeWindow(const std::string& buffName) {
    techTreeScreen->openUpgradeBuff(buffName);
}

} // namespace tw
