/*
 * Lets the player choose two heroes, asks for the pair's terms and sends the pair off. Cards from
 * the carousel fill the slots through selectCard; the second hero raises onPrepare, and the answer
 * arrives in onPairPrepare, which shows the possible cards and opens the send button. _chosen
 * holds the heroes, _askedPair the pair that was asked about, and _hasPairData tells whether its
 * terms are in; canSend needs that data and full slots. Taking a hero out clears the asked pair
 * and the data. The window itself sends no requests: it raises events with the two hero ids.
 */
#include "game/events/pair/views/EventHeroTaskPrepareWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/pair/views/EventCardProbability.h"
#include "game/events/pair/views/EventHeroTaskWindow.h"
#include "game/events/windows/HeroRequementEvent.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/PrepareCard.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"

#include <cmath>

namespace tw {
namespace {

using Hero = Ptr<PlayerHero>;
using Tabs = EventHeroTaskPrepareWindow::Tabs;

constexpr char kRarityBacks[] = "RarityBack";
constexpr char kUnknownCard[] = "Unknown";
constexpr char kNoTime[] = "00:00:00";
constexpr char kDurationText[] = "dialog/coupling/prepare/duration";
/// Why the pair cannot be sent yet: two heroes are wanted, and then the pairing's terms.
constexpr char kSendLockedTooltip[] = "coupling_send_locked";

std::string localized(std::string_view key) {
    return service<ILocalization>()->localizedOrKey(key);
}
constexpr float kShakeSeconds = 0.5f;
constexpr Vec3 kShake{15, 0, 0};

// Hired heroes belong to no tab here, and the Mercs tab takes none, so hasHeroesFor is false for
// it. The others are split by isEffective: a resting hero gives false, which does not match
// Effective but does match Recovering.
bool belongsTo(Tabs tab, const Hero& hero) {
    if (tab == Tabs::Mercs || PlayerHeroExtension::isHire(hero)) {
        return false;
    }
    return PlayerHeroExtension::isEffective(hero) == (tab == Tabs::Effective);
}

// Prefers the template's name, falls back on the hero's own id when the template is missing, and
// gives an empty string for no hero.
std::string templateId(const Hero& hero) {
    return hero && hero->goHero ? hero->goHero->HeroName : hero ? hero->id : std::string();
}

Ptr<Sprite> unknownCard() {
    return GUIUtils::getBundledSprite(HeroPortrait::SpritesFolder, kUnknownCard);
}

} // namespace

TW_FIELDS(EventHeroTaskPrepareWindow, _timer, _scrollRect, _cardTemplate, _slots, _duration, _send, _rewardProbGO,
          _cardProbability, _heroPie, _cardsBack, _message, _prepare, _cancel, _skipProgressButton);

void EventHeroTaskPrepareWindow::whenCreated() {
    GUIDialog::whenCreated();
    _tabPanel = TabPanel::createAfterDivider(this)->init<Tabs>(bind(this, &EventHeroTaskPrepareWindow::hasHeroesFor),
                                                               localization());
    _tabPanel->onSelected += bind(this, &EventHeroTaskPrepareWindow::selectTab);
    // This button confirms the warning that trySend shows: it sends the pair in spite of the time
    // left. Its earlier handlers are cleared, so only this one runs.
    _prepare->onClick.clear();
    _prepare->onClick += bind(this, [this] {
        _message->setActive(false);
        raise(onSend);
    });
    _cancel->onClick += bind(this, [this] { _message->setActive(false); });
    _skipProgressButton->onClickedCheckSuccess = bind(this, [this] {
        raise(onSendWithSkip);
        // Both ways of sending are switched off after the tap, so the pair is not sent twice.
        // setLockState switches them on again when a pair is ready.
        _skipProgressButton->button()->setInteractable(false);
        _send->setInteractable(false);
    });
    _send->onClick += bind(this, &EventHeroTaskPrepareWindow::trySend);
    for (int slot = 0; slot < _slots.count(); ++slot) {
        // The slot's number is captured by value, so each button keeps its own. A tap on a slot
        // takes its hero out.
        _slots[slot]->button()->onClick += bind(this, [this, slot] { prepareClick(slot); });
        _slots[slot]->object()->setActive(false);
    }
    _message->setActive(false);
    for (const Ref<HeroRequementEvent>& back : _cardsBack) {
        back->botInitEmpty();
    }
}

// updateScrollContent does nothing before the window is ready, so heroes given by setModels before
// that are drawn from here.
void EventHeroTaskPrepareWindow::whenStarted() {
    GUIDialog::whenStarted();
    updateScrollContent();
}

void EventHeroTaskPrepareWindow::whenDestroyed() {
    if (_carousel) {
        _carousel->Clear();
    }
    _inventoryItems.clear();
    if (_inventory) {
        // The model comes from outside and can outlive the window, so its handler must not stay
        // behind.
        _inventory->onRefresh -= bind(this, &EventHeroTaskPrepareWindow::updateScrollContent);
    }
    GUIDialog::whenDestroyed();
}

// Can be called again while the window is open, also with the same model, so the old subscription
// is taken off before the new one is added.
void EventHeroTaskPrepareWindow::setModels(const Ptr<PlayerHeroesModel>& availableHeroes) {
    if (_inventory) {
        _inventory->onRefresh -= bind(this, &EventHeroTaskPrepareWindow::updateScrollContent);
    }
    _inventory = availableHeroes;
    _inventory->onRefresh += bind(this, &EventHeroTaskPrepareWindow::updateScrollContent);
    // The tabs ask hasHeroesFor about their heroes, which reads _inventory, so the model has to be
    // set before this.
    _tabPanel->refresh();
    setCurrentTab(Tabs::Effective);
    setStateUnselected();
    updateScrollContent();
}

// Starts the countdown to the event's end in place of any earlier one. With no time left, the
// window closes instead.
void EventHeroTaskPrepareWindow::setTimer(double secondsToStop) {
    const Ptr<IGUITimer> timer = service<IGUITimer>();
    timer->tryRemoveTimer(_timer);
    if (secondsToStop <= 0) {
        _timer->object()->setActive(false);
        close();
        return;
    }
    _timer->object()->setActive(true);
    // Rounded up, so a remainder of 0.2 seconds starts the timer with 1 and not with 0.
    _taskDuration = static_cast<std::int64_t>(std::ceil(secondsToStop));
    const auto describe = [this](TimeSpan left) {
        // The timer's text callback also keeps _taskDuration up to date, and trySend compares it
        // with the pair's duration.
        _taskDuration = static_cast<std::int64_t>(left.totalSeconds());
        return TimeFormatter::formatTimeShortTimer(left);
    };
    timer->createUpdateTimer(GUITimerSettings::fromDuration(_timer, _taskDuration).apply(bind(this, describe)));
}

// Pair data comes back for the pair that was asked for; by then the player may have taken a hero out of a slot.
void EventHeroTaskPrepareWindow::onPairPrepare(const List<Ptr<EventCardProbabilityData>>& probList, int duration,
                                               float costSkip) {
    // The ids are compared in slot order. prepareClick clears _askedPair, so an answer that comes
    // after a hero was taken out is dropped here.
    if (_askedPair.empty() || _askedPair != List<std::string>{slotHero(0), slotHero(1)}) {
        return;
    }
    // Must be set before setLockState below, which opens the buttons only if canSend finds it
    // true.
    _hasPairData = true;
    _heroDuration = duration;
    _duration->setText(format(localized(kDurationText), TimeFormatter::formatTimeLong(duration)));
    _rewardProbGO->setActive(true);
    setLoadingActive(false);
    // Goes by the views and not by the answer: with four views and three cards, the last view
    // shows an unknown card, and cards beyond the views are left out.
    for (int index = 0; index < _cardProbability.count(); ++index) {
        const Ptr<EventCardProbabilityData> card = probList.hasIndex(index) ? probList[index] : nullptr;
        if (card) {
            _cardProbability[index]->init(card);
        } else {
            _cardProbability[index]->initDefault();
        }
        // There may be fewer pie images than card views, so the index is checked separately.
        if (_heroPie.hasIndex(index)) {
            _heroPie[index]->setSprite(
                !card || card->heroName.empty()
                    ? unknownCard()
                    : GUIUtils::getBundledSprite(kRarityBacks, text::toLower(enumName(card->rarity))));
        }
    }
    setLockState();
    updateSkipProgressPrice(Recompense::premium, costSkip, duration);
}

void EventHeroTaskPrepareWindow::updateSkipProgressPrice(Recompense kind, float secondsCost, int secondsToEnd) {
    showSkipPrice(*_skipProgressButton, kind, secondsCost, secondsToEnd);
}

Tabs EventHeroTaskPrepareWindow::currentTab() const {
    return _tabPanel->currentTab();
}

void EventHeroTaskPrepareWindow::setCurrentTab(Tabs tab) {
    _tabPanel->setCurrentTab(tab);
}

// An empty slot gives an empty id, which therefore never equals the id of a real hero in the asked
// pair.
std::string EventHeroTaskPrepareWindow::slotHero(int slot) const {
    return _chosen.hasIndex(slot) ? templateId(_chosen[slot]) : std::string();
}

bool EventHeroTaskPrepareWindow::canSend() const {
    return _hasPairData && filledSlots() == kSlots;
}

// The list

bool EventHeroTaskPrepareWindow::hasHeroesFor(Tabs tab) const {
    return _inventory && _inventory->has([tab](const Hero& hero) { return belongsTo(tab, hero); });
}

void EventHeroTaskPrepareWindow::selectTab(Tabs tab) {
    if (!_inventory) {
        return;
    }
    // The refresh after the filter raises onRefresh, which setModels has tied to
    // updateScrollContent, so the list is rebuilt from there.
    _inventory->filter([tab](const Hero& hero) { return belongsTo(tab, hero); });
    _inventory->refresh();
    TryReady();
}

// The carousel measures its view, so it waits for the first frame.
void EventHeroTaskPrepareWindow::updateScrollContent() {
    if (!_inventory || !isReady()) {
        return;
    }
    if (_carousel) {
        _carousel->Clear();
    }
    // The list is emptied before its cards are destroyed, so _inventoryItems holds no dead cards
    // while Create fills it again for the new carousel.
    for (const Ref<PrepareCard>& card : std::exchange(_inventoryItems, {})) {
        SceneUtils::disableDestroy(card);
    }
    // Pending layout changes are applied first, so that the carousel measures the current size of
    // the view.
    LayoutRebuilder::flush();
    // A list with resting heroes in it keeps fewer spare cards: their cards carry the longer recovery row.
    const bool anyResting = _inventory->current().any(
        [](const Hero& hero) { return !PlayerHeroExtension::isEffective(hero) && !PlayerHeroExtension::isHire(hero); });
    _carousel = make<Carousel<Hero>>(_scrollRect, this, nullptr, std::nullopt, anyResting ? 2 : 3);
    _carousel->ResetScroller();
    _carousel->Init(_inventory->current());
}

// The carousel gets the window as its source of cards and calls this for each one it needs. The
// cards are also kept in _inventoryItems, where prepareClick looks for the one to unselect.
Ref<ICarouselItem<Hero>> EventHeroTaskPrepareWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<PrepareCard> card = instantiate(_cardTemplate, parent);
    card->object()->setActive(true);
    card->SetEnvironment(bind(this, &EventHeroTaskPrepareWindow::selectCard),
                         bind(this, &EventHeroTaskPrepareWindow::initCard),
                         bind(this, &EventHeroTaskPrepareWindow::doubleClick),
                         bind(this, [this] { return currentTab() == Tabs::Effective; }));
    _inventoryItems.push_back(card);
    return card;
}

// The slots

void EventHeroTaskPrepareWindow::selectCard(const Ref<HeroPortraitExtension>& item, bool isSelected) {
    // Resting heroes cannot be sent, so a tap on one changes no slot.
    if (currentTab() == Tabs::Recovering) {
        return;
    }
    const Ref<PrepareCard> card = item.as<PrepareCard>();
    const Hero hero = card->Data();
    if (!isSelected) {
        // Unselecting a card goes through prepareClick, as a tap on the slot does, so both ways
        // reset the pair alike.
        for (int slot = kSlots - 1; slot >= 0; --slot) {
            if (_chosen[slot] == hero) {
                prepareClick(slot);
                break;
            }
        }
        return;
    }
    // The first empty slot is taken: after the hero in slot 0 is taken out, the next one goes
    // there even if slot 1 is full. -1 means that both are full.
    const int target = !_chosen[0] ? 0 : !_chosen[1] ? 1 : -1;
    if (target < 0) {
        Tweens::shakePosition(_slots[0]->object()->parent(), kShake, {.time = kShakeSeconds, .ignoreTimeScale = true});
        // The card is set back to what _chosen says, so a third hero does not stay marked as
        // selected.
        initCard(card);
        setLockState();
        return;
    }
    fillSlot(target, hero);
    setLockState();
    if (filledSlots() == kSlots) {
        // The asked pair and the loading state are set before onPrepare is raised, so the answer
        // finds them in place whenever it comes. setStateUnselected clears the terms of an earlier
        // pair meanwhile.
        _askedPair = {slotHero(0), slotHero(1)};
        setStateUnselected();
        setLoadingActive(true);
        raise(onPrepare);
    }
}

// Takes the mark from _chosen and not from the card, so a card that the carousel gives to another
// hero shows that hero's state.
void EventHeroTaskPrepareWindow::initCard(const Ref<PrepareCard>& card) {
    const bool chosen = card->Data() && _chosen.contains(card->Data());
    if (chosen) {
        card->selectCard();
    } else {
        card->unselectCard();
    }
}

void EventHeroTaskPrepareWindow::doubleClick(const Ref<PrepareCard>& card) {
    if (_inventory && card->Data() && service<IGameModel>()->getGlobalFlag(GlobalFlags::tutorial_finished)) {
        HeroInfoScreen::onHeroInfo(_inventory->current(), card->Data());
    }
}

void EventHeroTaskPrepareWindow::prepareClick(int slot) {
    // The hero is kept for finding its card while the slot is already empty. The card may be
    // absent from the list, for example on another tab, and then only the slot changes.
    const Hero hero = std::exchange(_chosen[slot], nullptr);
    _slots[slot]->object()->setActive(false);
    for (const Ref<PrepareCard>& card : _inventoryItems) {
        if (card && hero && card->Data() == hero) {
            card->unselectCard();
        }
    }
    // Clearing the asked pair makes onPairPrepare ignore an answer still under way, so the loading
    // state has to be ended here.
    _askedPair.clear();
    setLoadingActive(false);
    setStateUnselected();
}

// A slot shows the face alone: only ready heroes get into one, so there is no stamina row to leave room for.
void EventHeroTaskPrepareWindow::fillSlot(int slot, const Hero& hero) {
    _chosen[slot] = hero;
    _slots[slot]->object()->setActive(true);
    HeroPortraitInitializingExtension::initFrom(_slots[slot], hero);
}

int EventHeroTaskPrepareWindow::filledSlots() const {
    return static_cast<int>(std::count_if(_chosen.begin(), _chosen.end(), [](const Hero& hero) { return bool(hero); }));
}

// The duration's text is the localization's, with the time injected, rather than a copy kept of the template's.
void EventHeroTaskPrepareWindow::setStateUnselected() {
    // Clears only the pair's terms and leaves the heroes in their slots, since selectCard calls
    // this with both slots full. The flag goes first, so that setLockState at the end locks the
    // button.
    _hasPairData = false;
    _heroDuration = 0;
    _duration->setText(format(localized(kDurationText), kNoTime));
    for (const Ref<EventCardProbability>& card : _cardProbability) {
        card->initDefault();
    }
    for (const Ref<Image>& back : _heroPie) {
        back->setSprite(unknownCard());
    }
    setLockState();
}

// Until the pair's cards are in, the send button is replaced by a locked one that counts the heroes chosen.
void EventHeroTaskPrepareWindow::setLockState() {
    const bool ready = canSend();
    // The skip button sends too, so it waits for the pair's cards as the send button does.
    _skipProgressButton->object()->setActive(ready);
    if (ready) {
        unlockMe();
        _send->setInteractable(true);
        _skipProgressButton->button()->setInteractable(true);
        return;
    }
    // The label is read after lockMe, which puts the locked button and its text in place. That
    // text serves as the pattern for the counts: with one hero chosen it gets 1 and kSlots.
    lockMe(NotReadyText, LockReason::Error);
    const Ref<Text> label = _locker->lockButton()->getComponentInChildren<Text>(true);
    label->setText(format(label->text(), filledSlots(), kSlots));
}

void EventHeroTaskPrepareWindow::lockMe(const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        // Made at the first lock and kept for the later ones, so _locker is null until then.
        _locker = make<LockableContainer>()->init({}, {_send->object()});
    }
    _locker->lockMe(object(), _send->object()->parent(), lockedText, {}, reason);
    const Ref<ButtonExtended> button = _locker->lockButton();
    button->object()->setName("_sendLocked");
    // The button is captured so that the tooltip can be attached to it.
    _locker->onButtonClicked(bind(this, [this, button] { Tooltip::show(kSendLockedTooltip, button); }));
}

void EventHeroTaskPrepareWindow::unlockMe() {
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

// A pairing that would outlast the event is sent only after a warning.
void EventHeroTaskPrepareWindow::trySend() {
    if (!canSend()) {
        return;
    }
    // Both values are in seconds. A pair that needs exactly the time left also gets the warning:
    // with 3600 left, a duration of 3600 warns and 3599 is sent at once.
    if (_taskDuration <= _heroDuration) {
        _message->setActive(true);
        return;
    }
    raise(onSend);
}

void EventHeroTaskPrepareWindow::raise(Event<const std::string&, const std::string&>& event) {
    // The ids go out in slot order, the same order that _askedPair keeps.
    event(slotHero(0), slotHero(1));
}

} // namespace tw
