/*
 * Shows the composed team and a carousel of heroes to pick from, and turns taps into events
 * without changing the team itself. Whoever listens to onHeroRemove and onHeroesSwap changes the
 * team's model, and the team list adds or removes its cards through the callbacks set in
 * whenCreated. setModels has to come before any tap, because the handlers read _team and
 * _inventory. Price and weights are pushed in from outside through setAcceptButtonState and
 * setNextWeight. Carousel cards are made in Create and kept in _inventoryItems, which each rebuild
 * empties.
 */
#include "game/events/defenders/PrepareDefendersWindow.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroCarouselPortrait.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"

#include <cmath>

namespace tw {
namespace {

using Hero = Ptr<PlayerHero>;

constexpr Vec3 kFullShake{15, 0, 0};
constexpr float kFullShakeSeconds = 0.5f;
constexpr float kWeightCountSeconds = 0.5f;
constexpr float kAddShare = 0.4f;
constexpr float kRemoveShare = 0.3f;
constexpr Vec3 kRemovedScale{0.1f, 0.1f, 0.1f};

void announceClick() {
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::PortraitInteract, ItemsListView::ClickType::Click);
}

void setAnimatorEnabled(const Ref<SceneObject>& item, bool enabled) {
    if (const Ref<Animator> animator = item->getComponent<Animator>()) {
        animator->setEnabled(enabled);
    }
}

} // namespace

TW_FIELDS(PrepareDefendersWindow, teamList, scrollRect, _cardTemplate, payButton, payButtonImg, payButtonContent,
          noChangesButtonContent, oldWeight, newWeight, weightArrow);

void PrepareDefendersWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The template stays inactive and is only copied; Create switches each copy on.
    _cardTemplate->object()->setActive(false);
    payButton->onClickedCheckSuccess = bind(this, [this] { onChangeTeam(); });
    teamList->onSetData = bind(this, &PrepareDefendersWindow::fillTeamCard);
    teamList->onAdded = bind(this, &PrepareDefendersWindow::onTeamCardAdded);
    teamList->onRemoving = bind(this, &PrepareDefendersWindow::onTeamCardRemoving);
}

void PrepareDefendersWindow::whenStarted() {
    GUIDialog::whenStarted();
    startRoutine(rebuildWhenShown());
}

void PrepareDefendersWindow::whenDestroyed() {
    if (_carousel) {
        _carousel->Clear();
    }
    GUIDialog::whenDestroyed();
}

// A second call is logged and changes nothing, so the handlers are not bound twice. The
// subscription to onRefresh precedes refresh(), so that this first refresh already reaches
// rebuildInventory.
void PrepareDefendersWindow::setModels(const Ptr<HeroList>& team, const Ptr<HeroList>& inventory) {
    if (teamList->viewModel()) {
        service<ILog>()->LogError(LogTag, "already set up");
        return;
    }
    _team = team;
    _inventory = inventory;
    teamList->setViewModel(team);
    inventory->onRefresh += bind(this, &PrepareDefendersWindow::rebuildInventory);
    inventory->refresh();
}

// The heroes to choose from

Routine PrepareDefendersWindow::rebuildWhenShown() {
    co_await Wait::endOfFrame();
    while (!object()->activeInHierarchy()) {
        co_await nextFrame;
    }
    rebuildInventory();
    TryReady();
}

// Builds nothing until the models are set and isReady() holds. The old carousel is cleared before
// its cards are destroyed, and a new one is made each time with this window as the factory of its
// cards.
void PrepareDefendersWindow::rebuildInventory() {
    if (!_inventory || !isReady()) {
        return;
    }
    if (_carousel) {
        _carousel->Clear();
    }
    // The exchange empties _inventoryItems before the loop starts, so refreshSelectedMark can't
    // meet a card on its way out, and Create fills the list from nothing.
    for (const Ref<PrepareDefenderCarouselHeroPortrait>& card : std::exchange(_inventoryItems, {})) {
        SceneUtils::disableDestroy(card);
    }
    LayoutRebuilder::flush();
    _carousel = make<Carousel<Hero>>(scrollRect, this);
    _carousel->ResetScroller();
    _carousel->Init(_inventory->current());
}

Ref<ICarouselItem<Hero>> PrepareDefendersWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<PrepareDefenderCarouselHeroPortrait> card = instantiate(_cardTemplate, parent);
    card->object()->setActive(true);
    const auto clicked = [this](const Hero& hero) { onInventoryClicked(hero); };
    const auto showInfo = [this](const Hero& hero) { handleDoubleClick(hero, _inventory->current()); };
    const auto addBadge = [card](const Hero& hero, const Ref<SceneObject>&) {
        HeroCarouselPortrait::addUpgradeNotification(hero, card->object());
    };
    card->SetEnvironment(_team, bind(this, clicked), bind(this, showInfo), bind(card, addBadge));
    _inventoryItems.push_back(card);
    return card;
}

// Compares ids rather than pointers, so another object for the same hero still counts as selected.
// False without a team or a hero.
bool PrepareDefendersWindow::isHeroSelected(const Hero& hero) const {
    return _team && hero && _team->has([&](const Hero& member) { return member && member->id == hero->id; });
}

// A tap toggles the hero. With two of three places filled, a new hero is added at the end; with
// all three filled, a fourth only shakes the team, while a tap on a member takes it out and leaves
// two. The click is announced in each case.
void PrepareDefendersWindow::onInventoryClicked(const Hero& hero) {
    if (isHeroSelected(hero)) {
        onHeroRemove(hero->id);
    } else if (_team->count() < TeamSize) {
        onHeroesSwap({}, hero->id);
    } else {
        // The team stays as it is and shakes, as a full pair of slots does in the pair event: the full team is seen
        // in the shake itself, and no tooltip covers the cards that are tapped to make room.
        Tweens::shakePosition(teamList->object(), kFullShake, {.time = kFullShakeSeconds, .ignoreTimeScale = true});
    }
    announceClick();
}

void PrepareDefendersWindow::handleDoubleClick(const Hero& hero, const List<Hero>& heroes) {
    HeroInfoScreen::onHeroInfo(List<Ptr<Object>>(heroes.begin(), heroes.end()), hero);
}

void PrepareDefendersWindow::refreshSelectedMark(const std::string& heroId) {
    // A card may be gone or hold no hero yet, hence the checks before its id is read.
    for (const Ref<PrepareDefenderCarouselHeroPortrait>& card : _inventoryItems) {
        if (card && card->Data() && card->Data()->id == heroId) {
            card->setHeroSelected();
        }
    }
}

// The composed team

void PrepareDefendersWindow::fillTeamCard(const Payload& data, const Ref<SceneObject>& item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    HeroPortraitInitializingExtension::initFromCast(card, data.object<PlayerHero>(), HeroPortraitSize::Small);
    HeroCarouselPortrait::addUpgradeNotification(data.object<PlayerHero>(), item);
    card->colorize(Color::white(), 1);
}

// A card's appearing and going end by the tween's own completion, which stopping the card's tweens cancels as well, in
// place of a task kept aside for each card.
void PrepareDefendersWindow::onTeamCardAdded(const Ref<SceneObject>& item) {
    // An unfinished shrink on the same item would otherwise run its completion and destroy the
    // card that is now appearing.
    Tweens::stop(item);
    // The animator is off while the tween runs, since both could write the scale.
    setAnimatorEnabled(item, false);
    item->transform()->setLocalScale(Vec3{});
    TweenOptions grow{
        .time = GUIConstant::animationDuration(kAddShare), .ease = EaseCurveType::easeOutBack, .ignoreTimeScale = true};
    grow.onComplete = bind(item, [item] {
        item->transform()->setLocalScale(Vec3{1, 1, 1});
        setAnimatorEnabled(item, true);
    });
    Tweens::scaleTo(item, Vec3{1, 1, 1}, std::move(grow));
}

void PrepareDefendersWindow::onTeamCardRemoving(const Ref<SceneObject>& item) {
    Tweens::stop(item);
    // The card stays visible while it shrinks, and a tap on it would ask to remove a hero who has
    // already left.
    item->getComponent<HeroPortrait>()->button()->setEnabled(false);
    setAnimatorEnabled(item, false);
    TweenOptions shrink{.time = GUIConstant::animationDuration(kRemoveShare), .ignoreTimeScale = true};
    shrink.onComplete = bind(item, [item] { SceneUtils::disableDestroy(item); });
    Tweens::scaleTo(item, kRemovedScale, std::move(shrink));
}

void PrepareDefendersWindow::onItemClicked(const Ref<SceneObject>&, const Payload& data,
                                           const Ref<ItemsListView>& list) {
    const Hero hero = data.object<PlayerHero>();
    if (!hero || list != teamList) {
        return;
    }
    // Raised before the marks are refreshed, so that listeners have dropped the hero from the team
    // by then.
    onHeroRemove(hero->id);
    announceClick();
    refreshSelectedMark(hero->id);
}

void PrepareDefendersWindow::onItemDoubleClicked(const Ref<SceneObject>&, const Payload& data,
                                                 const Ref<ItemsListView>& list) {
    if (const Hero hero = data.object<PlayerHero>(); hero && list == teamList) {
        handleDoubleClick(hero, _team->current());
    }
}

// The price and the weights

void PrepareDefendersWindow::setAcceptButtonState(const Ptr<RecompenseHelper>& price, bool changeAvalible,
                                                  bool isChanged) {
    // An unchanged team, or one with no newcomer to pay for, shows the content without a price and
    // requires an empty one. The price is looked into only when the team has changed.
    const bool withPrice = isChanged && !RecompenseHelperInfo::getInfo(price).isEmpty;
    payButtonContent->setActive(withPrice);
    noChangesButtonContent->setActive(!withPrice);
    payButton->setRequired(withPrice ? price : make<RecompenseHelper>());
    // Only the look changes: the button is not disabled here, so a click with two heroes can still
    // reach the presenter, which answers with a tooltip.
    payButtonImg->setSprite(changeAvalible ? GUIConstant::ButtonAction() : GUIConstant::ButtonLocked());
}

// Each call counts from the start weight, not from the number on show. From 1200 to 1350 the label
// appears with 1200 and climbs in the first colour; a later 1100 counts down from 1200 in the
// third. An unchanged team hides label and arrow.
void PrepareDefendersWindow::setNextWeight(int startWeight, int nextWeight, bool isTeamChanged, bool instant) {
    oldWeight->setText(GUIUtils::formatNumber(startWeight));
    // Ahead of the early returns, so a count still running can't write over the text set below.
    _guiAnimation->stopAnimationRecursive(newWeight->object());
    if (!isTeamChanged) {
        newWeight->object()->setActive(false);
        weightArrow->setActive(false);
        return;
    }
    // A hidden label still holds its last number, so it is given the old weight before it appears.
    if (!newWeight->object()->activeSelf()) {
        newWeight->setText(oldWeight->text());
    }
    newWeight->object()->setActive(true);
    weightArrow->setActive(true);
    const std::size_t colour = nextWeight > startWeight ? 0 : (nextWeight == startWeight ? 1 : 2);
    newWeight->setColor(GUIConstant::DifficultyColors[colour]);
    if (instant) {
        newWeight->setText(GUIUtils::formatNumber(nextWeight));
        return;
    }
    const auto counting = make<NumberAdditionSettings>();
    counting->target = newWeight->object();
    counting->from = float(startWeight);
    counting->to = float(nextWeight);
    counting->time = kWeightCountSeconds;
    // Rounds instead of cutting off: 1349.6 shows as 1350.
    counting->onChange = bind(
        this, [this](float value) { newWeight->setText(GUIUtils::formatNumber(std::int64_t(std::nearbyint(value)))); });
    _guiAnimation->changeNumber(counting);
}

Ref<SceneObject> PrepareDefendersWindow::toolTipButton() const {
    return payButton->object();
}

} // namespace tw
