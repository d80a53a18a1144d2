/*
 * Declares the booster stage as a screen that a presenter drives through the view interface. A
 * usual round is presentBooster, openChest and then presentHero for the heroes, or presentAvatar
 * for an avatar chest; showCards and startCardsAnimation serve the card event. The queries tell
 * the presenter when a camera flight, a chest opening or an upgrade is over, and the screen
 * reports the player's taps back through callbacks. clean() rewinds the stands for another round.
 */
#pragma once

#include "game/gui/core/views/GUIScreen.h"
#include "game/heroes/development/boosters/IBoosterScreenView.h"

namespace tw {

class AdditionalSceneScounds;
class Animator;
class AvatarBooster;
class BattleCameraShaker;
class BoosterCard;
class BoosterChest;
class BoosterStand;
class Button;
class CardBonuses;
class HeroPortrait;
class HeroPortraitExperience;
class Text;

namespace Cameras {
class Transition;
}

/// The 3D stage on which boosters are opened: a chest in the middle, a row of stands for the heroes that come out of
/// it, each with its large card, and the camera flying between them. What to show, and when, comes from the
/// presenter.
class BoosterScreen : public GUIScreen, public IBoosterScreenView {
    TW_CLASS(BoosterScreen, GUIScreen);

public:
    static constexpr char StandPointsName[] = "StandPoints";
    static constexpr char ChestPlaceName[] = "ChestPlace";
    static constexpr char ShowHeroSound[] = "show_hero";

    BoosterScreen();
    ~BoosterScreen() override;

    UIMode uiMode() const override { return UIMode::None; }
    void onBackButton() override;

    IBoosterScreenView* view() { return this; }
    const List<Ref<BoosterStand>>& stands() const { return _stands; }
    /// The environment of the current screen; the booster screen opens in the one that goes with it.
    static std::string visualSceneName();
    const Ref<BoosterChest>& chest() const { return _chest; }
    /// The card that the badge of added cards sits on.
    Ref<SceneObject> addedCountBadge() const { return _addedCount; }

    // The stand that the last hero was put on; it is also 0 after clean(), so 0 alone does not
    // mean that a hero is shown.
    int showingIndex() const override { return _showingIndex; }
    int showingCount() const override;
    void setContinueButtonState(const std::string& state) override;
    bool continueButtonVisible() const override;
    void setContinueButtonVisible(bool visible) override;
    void setCloseButton(bool visible) override;
    Vec3 chestRewardBlenderPosition() const override;
    bool isCurrentTransitionComplete() const override;
    bool upgradeAnimationsStarted() const override;
    // The exact opposite of upgradeAnimationsStarted, so it is also true when no upgrade was ever
    // queued.
    bool upgradeAnimationsFinished() const override;
    // The id of the earlier hero picks the card, and the difference between the two heroes picks
    // the animation.
    void refreshPlayerHero(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after, bool animateExp) override;
    void toggleTitleCurrency(bool show) override;
    // The callback replaces the one given for the previous booster.
    void presentBooster(const BoosterParams& params, Action<> onOpened) override;
    void presentHero(const BoosterHero& hero) override;
    void presentAvatar(const Ptr<AvatarTemplate>& avatar, const Ptr<IRecompenseHandle>& recompense) override;
    // True hides both the close and the continue button, and with them the back button's effect;
    // false shows them again.
    void lockStateClose(bool isLock) override;
    void openChest() override;
    bool chestOpening() const override;
    void clean() override;
    void closeView() override { close(); }
    void showCards(const List<std::string>& heroCards, int countRes) override;
    void startCardsAnimation() override;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void init();
    void continueTapped();
    void cardsShown();
    /// "Open", "Drop", "OpenCard" or "DropCard": the camera leans in, or dips as something lands.
    void cameraAnimatorState(const char* state);
    void shake(const Ref<BattleCameraShaker>& shaker);
    Routine stopShakeLater(Ref<BattleCameraShaker> shaker);
    void placeCamerasAt(const Ref<SceneObject>& marker);
    static Ref<SceneObject> sceneVariant(const Ref<SceneObject>& defaultObject, const std::string& scene);
    void presentOnStand(const Ref<BoosterStand>& stand, const BoosterHero& item);
    Ref<HeroPortrait> cardOf(const Ref<BoosterStand>& stand);
    void attachSharedWidgets(const Ref<HeroPortrait>& card);
    void showHeroTitle(const Ptr<PlayerHero>& hero);
    Ref<BoosterStand> standShowing(const std::string& heroId) const;

    // The four methods below form a chain: queueing starts a step if none runs, and the end of a
    // step starts the next.
    void queueUpgrade(Action<> animation);
    void startNextUpgrade();
    Routine runOnNextFrame(Action<> animation);
    void upgradeEnded();

    Ref<Text> _title;
    Ref<Text> _factionText;
    Ref<SceneObject> _factionGroup;
    Ref<SceneObject> _titleCurrency;
    Ref<Button> _closeButton;
    Ref<Button> _continueButton;
    Ref<Text> _continueText;
    Ref<CardBonuses> _cardBonus;
    Ref<Cameras::Transition> _cameraTransition;
    Ref<BattleCameraShaker> _dropShaker;
    Ref<BattleCameraShaker> _openShaker;
    Ref<SceneObject> _addedCountTemplate;
    Ref<HeroPortrait> _heroPortraitPref;
    Ref<AdditionalSceneScounds> _addSceneSounds;
    Ref<SceneObject> _standPoints;
    // Points to the environment's own chest place after init() if there is one, whereas
    // _standPoints keeps pointing to the default.
    Ref<SceneObject> _chestPlace;
    Ref<SceneObject> _camerasContainer;
    Ref<AvatarBooster> _avatarBooster;
    Ref<BoosterCard> _cardBooster;
    Ref<Animator> _cameraAnimator;

    List<Ref<BoosterStand>> _stands;
    Ref<BoosterChest> _chest;
    // An inactive marker for the cameras' place in front of the chest.
    Ref<SceneObject> _chestCamera;
    int _showingIndex = 0;
    // May equal the number of stands; presentHero wraps it to 0 before use.
    int _nextSpawnStandIndex = 0;
    Ref<HeroPortrait> _shownCard;
    // The bar and the badge below are null until the first card needs them, then shared by the
    // cards of all stands.
    Ref<HeroPortraitExperience> _experience;
    Ref<SceneObject> _addedCount;
    // Holds only the waiting steps: the running one has already been taken out, so an empty queue
    // does not mean that all is finished.
    List<Action<>> _upgradeQueue;
    bool _upgradeInProcess = false;
    // Keeps the handler for the end of the avatar animation from being added more than once.
    bool _avatarSubscribed = false;
};

} // namespace tw
