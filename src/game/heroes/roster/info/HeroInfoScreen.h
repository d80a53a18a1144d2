#pragma once

#include "game/gui/controls/scrolling/Swipe.h"
#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class AdditionalSceneScounds;
class Animator;
class GUICharacterStandPoint;
class HeroInfoWindow;
class HeroPortrait;
class IDisposable;
class IGearModel;
class IHeroCollectionModel;
class Payload;
struct GOHero;
struct IHero;
struct PlayerHero;

/// One hero of a list on its stand, with its card and the information window. A swipe brings the next one. It also
/// previews, buys and saves paints for the recolouring windows, which reach it over the bus.
class HeroInfoScreen : public GUIScreen {
    TW_CLASS(HeroInfoScreen, GUIScreen);

    static constexpr char LogTag[] = "HeroInfoScreen";

    /// Each a `PlayerHero`, a `GOHero`, a `GOHeroTemplate`, or a hidden pack that swipes stop at.
    using Heroes = List<Ptr<Object>>;

    /// Opens the screen.
    static void onHeroInfo(Heroes heroesList, const Ptr<Object>& currentHero);
    template <class T>
    static void onHeroInfo(const List<Ptr<T>>& heroesList, const Ptr<Object>& currentHero) {
        onHeroInfo(Heroes(heroesList.begin(), heroesList.end()), currentHero);
    }

    HeroInfoScreen();
    ~HeroInfoScreen() override;

    UIMode uiMode() const override { return UIMode::None; }

    using GUIScreen::show;
    /// A list view's callers hand its current list to `onHeroInfo`, which copies it, so the screen takes no view model.
    void show(Heroes heroes, int currentHeroIndex);
    void heroPageIndexChanged(int currentHeroIndex);

protected:
    void whenDestroyed() override;

private:
    void init();
    void createWindow();
    void createCard();
    void placeStand();
    void subscribe();

    void showCasted(const Ptr<Object>& hero);
    void show(const Ptr<PlayerHero>& listed);
    void show(const Ptr<GOHero>& hero);
    void showHeroModel(const Ptr<GOHero>& hero);
    void showCard(const Ptr<IHero>& hero);
    void positionCanvas(float positionY);
    void playEffect(const std::string& path);

    void changeHeroIndex(Swipe::SwipeDirection direction);
    void toggleSwipe();
    void refreshPlayerHero(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    void updateCraftStatus();
    void sendStatOnSwipe() const;

    void heroOpenCustomization();
    void heroOpenRecolor();
    void heroCloseCustomization();
    void heroChangeColor(const Payload& parameter);
    void heroSaveDefaultColor();
    void heroSaveChangeColor(const Payload& parameter);
    void heroBuyColor(const Payload& parameter);
    void finishPaintPurchase(bool bought);

    Ref<Transform> _heroStandPointContainer;
    Ref<GUICharacterStandPoint> _heroStandPoint;
    Ref<Swipe> _swipe;
    /// The card's place on the world canvas; it moves in place of the canvas, so that the canvas keeps its layout.
    Ref<RectTransform> _cardHolder;
    Ref<SceneObject> _arenaPoints;
    Ref<SceneObject> _cameraPitching;
    Ref<SceneObject> _particlesObject;
    Ref<AdditionalSceneScounds> _addSceneSounds;
    Ref<HeroPortrait> _heroPortraitPref;
    Ref<Animator> _uiCameraAnimator;
    std::string _highLightParticleName;
    std::string _heroUpgradeParticleName;
    std::string _heroEnhancedParticleName;

    LazyInjection<IHeroCollectionModel> _collectionModel;
    LazyInjection<IGearModel> _gearModel;
    List<Ptr<IDisposable>> _subscriptions;

    Heroes _heroes;
    int _currentHeroIndex = 0;
    Ptr<PlayerHero> _playerHero;                           // none while a plain hero shows
    std::optional<Swipe::SwipeDirection> _swipedDirection; // only while a swipe is applied
    int _swipeCount = 0;
    Ref<HeroInfoWindow> _infoWindow;
    Ref<HeroPortrait> _portrait; // the model shown is the stand point's `hero()`
    float _cardHighPositionY = 0;
    List<std::string> _heroModelsCached;
    bool _isOnlyElementInteractive = false;
    bool _lockHeroInfoWindow = false;
    bool _isBuyingPaint = false;
    Action<> _saveAfterPurchase;
};

} // namespace tw
