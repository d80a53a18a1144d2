#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"
#include "game/ships/techtree/scene/TechTreeSettings.h"

namespace tw {

class CabinInfo;
class HeroController;
class IClock;
class IEventDispatcher;
class IGameEffects;
class IHeroesFactory;
class ITechTreeModel;
class Random;
class TechTreeScreen;
struct Payload;

/// Lives in each ship's scene: labels the cabins, and puts the crew on deck, each hero in a room of their own with a
/// clip that nobody else plays. Buying another ship while the scene is open opens that ship's scene instead.
class TechTreeRegionPresenter : public Component {
    TW_CLASS(TechTreeRegionPresenter, Component);

    static constexpr char CabinTag[] = "ShipCabin";
    static constexpr int MostAttempts = 500;

    TechTreeRegionPresenter();
    ~TechTreeRegionPresenter() override;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    Routine subscribeWhenScreenExists();
    void subscribe();
    void onSetTechTree();
    void init();
    void updateShip();
    void updateScene(const std::string& shipId);
    const ShipsBattle::AnimationParameters* chooseAnimation();
    void spawnHero(const Ptr<struct IHero>& hero, const ShipsBattle::AnimationParameters& animation, int index);
    void updateCabinsUI();
    void labelCabin(const Ref<SceneObject>& cabin);
    void changeCabinsVisible(const Payload& isShowed);
    void followNewScreen(const Payload& screenName);
    void openUpgradeWindow(const std::string& buffName);

    List<Ref<SceneObject>> characters;
    Ref<CabinInfo> cabinUIPrefub;
    /// Found in the screen's scene when the ship's scene does not name it.
    Ref<TechTreeScreen> techTreeScreen;

    LazyInjection<ITechTreeModel> _techTreeModel;
    LazyInjection<IEventDispatcher> _eventDispatcher;
    LazyInjection<IGameEffects> _gameEffects;
    LazyInjection<IHeroesFactory> _heroesFactory;
    LazyInjection<IClock> _clock;

    Ref<HeroController> _currentHero;
    /// The rooms taken, with the clip of each.
    StringMap<std::string> _choosenAnim;
    std::optional<ShipsBattle::SceneInfo> _sceneInfo;
    std::string _currentShip;
    bool _isInited = false;
    std::unique_ptr<Random> _random;
};

} // namespace tw
