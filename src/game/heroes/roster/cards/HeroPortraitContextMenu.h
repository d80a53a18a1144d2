/*
 * Declares the menu of actions that opens beside a hero card, as an extension of the hero
 * information menu. It can be opened in full, for hiring or for an autobot party, and each entry
 * point takes the card to stand beside. Requests that cost something pass through a shared
 * subpanel, which is given a state name, a price and the action to run. Subscriptions, a refresh
 * task and the remembered card position are kept as members between calls.
 */
#pragma once

#include "engine/math/Vec.h"
#include "game/core/events/Disposables.h"
#include "game/heroes/roster/cards/HeroPortraitInfoMenu.h"

namespace tw {

// These types appear below only inside handles, injections and references, so names are enough
// here; code that reaches into them has to include their headers.
class AnimatorController;
class IGUITimer;
class IGearModel;
class IHeroCollectionModel;
class ITimerTask;
class Payload;
class PayElement;
class Text;
struct AnimatorParameter;
struct PlayerHero;
struct RecompenseHelper;

/// The actions beside a tapped hero card. One that costs something asks again in a second panel, with its price. A
/// window embeds "GUI/Widgets/HeroPortraitContextMenu" once, outside any mask.
class HeroPortraitContextMenu : public HeroPortraitInfoMenu {
    TW_CLASS(HeroPortraitContextMenu, HeroPortraitInfoMenu);

    static constexpr char EnhanceState[] = "enhance";
    static constexpr char SkipState[] = "skip";

    Event<> onHidden;
    Event<> onHire;

    Ptr<PlayerHero> hero() const;

    using GUIView::show;
    // The using-declaration above keeps the inherited overloads callable, since declaring this one
    // would otherwise hide them by name.
    void show(const Ref<HeroPortrait>& target, bool isTutorial);
    /// Information and hiring only.
    void showMercContext(const Ref<HeroPortrait>& target, bool isActiveState);
    /// Information and stamina only.
    void showAutobotPartyContext(const Ref<HeroPortrait>& target);
    void clear();
    void init(const Ref<HeroPortrait>& target) override;

protected:
    void whenCreated() override;
    void whenDisabled() override;
    void whenDestroyed() override;
    void frameUpdate() override;
    std::string infoArgument() const override;

private:
    void initButtonsActions();
    void openOn(const Ref<HeroPortrait>& target);
    void releasePortrait();
    void setNewPosition();
    void trySkipUpdBtn();
    void refreshSkipPrice();
    void showPrice(const Ptr<RecompenseHelper>& price);

    void askUpgrade();
    void askEnhance();
    void askUpgradeGear();
    void askSkip();
    // State, price and action are all parameters, so one subpanel can serve different paid
    // requests.
    void showSubpanel(const std::string& state, const Ptr<RecompenseHelper>& price, Action<> action);
    void animateHide(const Ref<RectTransform>& panel);
    void showPanel(bool second);

    void onParameterSet(const AnimatorParameter& parameter);
    void onHeroChanged();
    void onInteractiveLock(const Payload& locked);

    Ref<RectTransform> _sidePanel;
    Ref<RectTransform> _sideSubpanel;
    Ref<ButtonExtended> _skipButton;
    Ref<ButtonExtended> _upgradeButton;
    Ref<ButtonExtended> _enhanceButton;
    Ref<ButtonExtended> _upgradeGearButton;
    Ref<ButtonExtended> _subPanelOkButton;
    Ref<ButtonExtended> _subPanelOkButtonTwo;
    Ref<ButtonExtended> _subPanelCancelButton;
    Ref<ButtonExtended> _hireButton;
    Ref<ButtonExtended> _hireInactiveButton;
    Ref<Text> _restoreTimer;
    Ref<Text> _restoreText;
    Ref<Text> _upgradeText;
    Ref<Text> _enhanceText;
    Ref<Text> _applySkipText;
    Ref<AnimatorController> _animatorController;

    Ref<PayElement> _payElement;
    Ref<PayElement> _payElementSecond;
    LazyInjection<IGUITimer> _guiTimer;
    LazyInjection<IGearModel> _gearModel;
    LazyInjection<IHeroCollectionModel> _model;
    Disposables _subscriptions;
    Ptr<ITimerTask> _refreshSkipPriceTask;
    /// The panel that is on its way out.
    Ref<RectTransform> _hidingPanel;
    // Optional, so that a stored position of zero stays distinct from no stored position.
    std::optional<Vec3> _portraitPosition;
    bool _oneElementInteractiveLock = false;
    bool _isTutorial = false;
};

} // namespace tw
