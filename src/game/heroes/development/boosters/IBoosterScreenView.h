#pragma once

#include "base/Delegate.h"
#include "base/Event.h"
#include "base/List.h"
#include "engine/math/Vec.h"

namespace tw {

class IRecompenseHandle;
struct AvatarTemplate;
struct BoosterHero;
struct BoosterParams;
struct PlayerHero;

/// What the booster opening presenter asks of the screen that shows it.
class IBoosterScreenView {
public:
    /// Runs when the screen is to close: its close button, or the end of the presentation.
    Action<> onAskClose;
    /// An accepted tap on the continue button.
    Event<> onContinue;
    /// Any tap on the continue button while the hero card event shows.
    Event<> onCardEventContinue;
    /// The screen is being destroyed.
    Event<> onGone;

    virtual ~IBoosterScreenView() = default;

    /// The stand of the hero on show.
    virtual int showingIndex() const = 0;
    /// The stands on which a hero's model stands.
    virtual int showingCount() const = 0;
    /// The hint under the continue button, by its state's name; the hint is only ever set.
    virtual void setContinueButtonState(const std::string& state) = 0;
    virtual bool continueButtonVisible() const = 0;
    virtual void setContinueButtonVisible(bool visible) = 0;
    virtual void setCloseButton(bool visible) = 0;
    /// Where the currency of a chest flies out from.
    virtual Vec3 chestRewardBlenderPosition() const = 0;
    virtual bool isCurrentTransitionComplete() const = 0;
    virtual bool upgradeAnimationsStarted() const = 0;
    virtual bool upgradeAnimationsFinished() const = 0;
    /// Animates a hero's change on the card of that hero's stand.
    virtual void refreshPlayerHero(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after, bool animateExp) = 0;

    virtual void toggleTitleCurrency(bool show) = 0;
    /// `onOpened` runs once the chest has opened.
    virtual void presentBooster(const BoosterParams& params, Action<> onOpened) = 0;
    virtual void presentHero(const BoosterHero& hero) = 0;
    virtual void presentAvatar(const Ptr<AvatarTemplate>& avatar, const Ptr<IRecompenseHandle>& recompense) = 0;
    /// Hides the close and continue buttons, or shows them again.
    virtual void lockStateClose(bool isLock) = 0;
    virtual void openChest() = 0;
    /// The chest has begun to open, whoever asked it to.
    virtual bool chestOpening() const = 0;
    /// Empties the stage for the next chest.
    virtual void clean() = 0;
    virtual void closeView() = 0;

    /// The hero card event in place of a chest: the faces of `heroCards`, and `countRes` cards won.
    virtual void showCards(const List<std::string>& heroCards, int countRes) = 0;
    virtual void startCardsAnimation() = 0;
};

} // namespace tw
