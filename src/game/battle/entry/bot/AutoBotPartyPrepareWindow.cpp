/*
 * Lets the player put together the bot's party from a carousel of heroes and a paged row of slots.
 * The truth is kept in _party, a list of hero ids with one entry per open place, where an empty
 * string is a free place; slots, card marks, weight and counter follow it. A tap on a card goes
 * through selectCard, a tap on a slot through the slot's onDeselectCard event to the window's
 * deSelectCard. init has to run before whenStarted, which shows the weight it summed up and starts
 * the carousel once the window is visible. send or clearAllSelected reports the result and closes.
 */
#include "game/battle/entry/bot/AutoBotPartyPrepareWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/PrepareCard.h"

namespace tw {

TW_FIELDS(AsptbotParty, _lock, _card, _lockClick);
TW_FIELDS(AutoBotPartyPrepareWindow, _selectedCounter, _scrollRect, _cardTemplate, _slotTemplate, _partyWeight, _grid,
          _prev, _next, _send, _clear, _clearLock);

namespace {

using Hero = Ptr<PlayerHero>;

constexpr char kClearLockTooltip[] = "heroes_dissolve_lock";
constexpr float kCardChange = 0.4f;
constexpr float kHiddenScale = 0.1f;
constexpr float kShakeSeconds = 0.5f;
constexpr Vec3 kShake{15, 0, 0};
constexpr int kStaminaMargin = 6;
constexpr int kExtraItems = 1;

// A missing hero, or one without its goHero, weighs 0.
int weightOf(const Hero& hero) {
    return hero && hero->goHero ? hero->goHero->Weight : 0;
}

TweenOptions cardTween() {
    // Runs on unscaled time, so the cards still move when the game's time is slowed or stopped.
    return {.time = GUIConstant::animationDuration(kCardChange),
            .ease = EaseCurveType::easeOutBack,
            .ignoreTimeScale = true};
}

} // namespace

// A slot

void AsptbotParty::whenCreated() {
    Component::whenCreated();
    // A tap on a filled slot takes its hero out, whatever toggle value the card reports.
    _card->SetEnvironment(bind(this, [this](const Ref<HeroPortraitExtension>&, bool) { deSelectCard(); }));
    _card->staminaMargin = kStaminaMargin;
    _lockClick->onClick += bind(this, [this] { Tooltip::show(LockTooltipLoc, _lock); });
}

// Empty for a slot without a hero.
std::string AsptbotParty::id() const {
    return _card->Data() ? _card->Data()->id : std::string();
}

void AsptbotParty::addSelectCard(const Hero& hero) {
    _card->object()->setActive(true);
    // Marks the slot as taken, so selectCard passes it over when it looks for a free one.
    _isSelect = true;
    _card->Init(hero);
    _card->setData(hero);
    _card->disableToggle();
    Tweens::scaleTo(_card, Vec3{1, 1, 1}, cardTween());
}

void AsptbotParty::deSelectCard() {
    // The hero is read and the event raised before the card's data is cleared; afterwards there
    // would be nothing to tell the listener.
    const Hero hero = _card->Data();
    onDeselectCard(hero);
    Tweens::scaleTo(_card, Vec3{kHiddenScale, kHiddenScale, kHiddenScale}, cardTween());
    _card->object()->setActive(false);
    _card->setData(nullptr);
    _isSelect = false;
}

void AsptbotParty::lockItem(bool isLock) {
    _lock->setActive(isLock);
    _isLock = isLock;
    // Overwrites the taken mark: a locked slot counts as taken and an opened one as free. Hence
    // addSelectCard has to come after this call, not before.
    _isSelect = isLock;
    _lockClick->setInteractable(isLock);
    _lockClick->object()->setActive(isLock);
}

void AsptbotParty::disableItem() {
    // The taken mark is not touched here; init and reInitItems call lockItem next, which sets it.
    _card->object()->setActive(false);
    _card->setData(nullptr);
}

// The window

AutoBotPartyPrepareWindow::AutoBotPartyPrepareWindow() = default;
AutoBotPartyPrepareWindow::~AutoBotPartyPrepareWindow() = default;

void AutoBotPartyPrepareWindow::whenCreated() {
    GUIDialog::whenCreated();
    _cardTemplate->object()->setActive(false);
    _slotTemplate->object()->setActive(false);
    _send->onClick += bind(this, &AutoBotPartyPrepareWindow::send);
    _next->onClick += bind(this, [this] { changePage(true); });
    _prev->onClick += bind(this, [this] { changePage(false); });
    _clear->onClick += bind(this, &AutoBotPartyPrepareWindow::clearAllSelected);
    _clearLock->onClick += bind(this, [this] { Tooltip::show(kClearLockTooltip, _clearLock); });
}

void AutoBotPartyPrepareWindow::init(int selected, int maxSelected, const List<Hero>& availableHeroes,
                                     const List<std::string>& startParty) {
    _maxSelected = maxSelected;
    // A negative count becomes 0, which leaves no open place.
    _rangSelected = std::max(selected, 0);
    _party = List<std::string>(static_cast<std::size_t>(_rangSelected));
    // A second call replaces the slots of the first, so they do not pile up in the grid.
    for (const Ref<AsptbotParty>& slot : std::exchange(_selectedDict, {})) {
        if (slot) {
            slot->object()->destroy();
        }
    }
    for (int index = 0; index < CountPerPage; ++index) {
        const Ref<AsptbotParty> slot = instantiate(_slotTemplate, _grid);
        slot->object()->setActive(true);
        slot->disableItem();
        // With selected at 3, slots 0 to 2 are open and the rest of the page is locked.
        slot->lockItem(index >= _rangSelected);
        slot->onDeselectCard += bind(this, &AutoBotPartyPrepareWindow::deSelectCard);
        _selectedDict.push_back(slot);
    }
    _availableHeroes = availableHeroes;
    _startParty = startParty;
    // Ids beyond the open places are dropped: five ids for three places keep the first three.
    for (int place = 0; place < _party.count() && place < _startParty.count(); ++place) {
        _party[place] = _startParty[place];
    }
    selectExistParty();
    reVisibleClear();
}

// Null for a free place and for a hero that is not on offer.
Hero AutoBotPartyPrepareWindow::availableHero(const std::string& id) const {
    if (id.empty()) {
        return nullptr;
    }
    const int index = _availableHeroes.findIndex([&](const Hero& hero) { return hero->id == id; });
    return index >= 0 ? _availableHeroes[index] : nullptr;
}

// The first page shows its heroes; the weight counts every hero of the party that is on offer, on any page, as taking
// one out of a later page subtracts it again.
void AutoBotPartyPrepareWindow::selectExistParty() {
    _weight = 0;
    for (int place = 0; place < _party.count(); ++place) {
        const Hero hero = availableHero(_party[place]);
        // An id that is not on offer keeps its place in _party but gets no card and adds no
        // weight.
        if (!hero) {
            continue;
        }
        if (place < CountPerPage) {
            _selectedDict[place]->addSelectCard(hero);
        }
        _weight += weightOf(hero);
    }
}

void AutoBotPartyPrepareWindow::whenStarted() {
    GUIDialog::whenStarted();
    // The label's own text is the pattern, so it has to be read before showWeight writes over it.
    _partyWeightText = _partyWeight->text();
    showWeight(static_cast<float>(_weight));
    _prev->object()->setActive(false);
    // The first page always offers the next, whose locked places show what a subscription would open.
    _next->object()->setActive(true);
    // One settings object serves all weight animations; animatePartyWeight fills in from and to
    // each time.
    _additionSettings = make<NumberAdditionSettings>();
    _additionSettings->target = _partyWeight->object();
    _additionSettings->from = 0;
    _additionSettings->to = 1;
    _additionSettings->easeType = EaseCurveType::easeOutExpo;
    _additionSettings->onChange = bind(this, &AutoBotPartyPrepareWindow::showWeight);
    startRoutine(initScrollContentWhenShown());
}

void AutoBotPartyPrepareWindow::showWeight(float value) {
    // Called for the values in between as well, so they are rounded: the pattern "Weight {0}" with
    // 12.6 gives 13.
    const std::string pattern = _partyWeightText.empty() ? std::string("{0}") : _partyWeightText;
    _partyWeight->setText(format(pattern, GUIUtils::formatNumber(roundToLong(value))));
}

Routine AutoBotPartyPrepareWindow::initScrollContentWhenShown() {
    // Waits at least one frame, then for as long as the window or a parent is inactive, so the
    // carousel is built on a visible view.
    co_await nextFrame;
    while (!object()->activeInHierarchy()) {
        co_await nextFrame;
    }
    initScrollContent();
}

void AutoBotPartyPrepareWindow::initScrollContent() {
    // The carousel lets go of its items before the cards are destroyed.
    if (_carousel) {
        _carousel->Clear();
    }
    for (const Ref<PrepareCard>& card : std::exchange(_prepHeroList, {})) {
        SceneUtils::disableDestroy(card);
    }
    // Pending layout is settled first, so that the carousel does not start from outdated sizes.
    LayoutRebuilder::flush();
    _carousel =
        make<Carousel<Hero>>(_scrollRect, this, Action<const Carousel<Hero>::ItemRef&>(), std::nullopt, kExtraItems);
    _carousel->ResetScroller();
    _carousel->Init(_availableHeroes);
}

Ref<ICarouselItem<Hero>> AutoBotPartyPrepareWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<PrepareCard> card = instantiate(_cardTemplate, parent);
    card->object()->setActive(true);
    // Taps lead to selectCard, while initCard sets the mark from the party.
    card->SetEnvironment(bind(this, &AutoBotPartyPrepareWindow::selectCard),
                         bind(this, &AutoBotPartyPrepareWindow::initCard));
    _prepHeroList.push_back(card);
    return card;
}

void AutoBotPartyPrepareWindow::initCard(const Ref<PrepareCard>& card) {
    // The mark is taken from _party, not from the card's past, so a card that gets another hero
    // shows the right state.
    if (card->Data() && havePartyHeroId(card->Data()->id)) {
        card->selectCard();
    } else {
        card->unselectCard();
    }
}

// Choosing

void AutoBotPartyPrepareWindow::selectCard(const Ref<HeroPortraitExtension>& item, bool isSelected) {
    // The item has to be a PrepareCard, as the cast result is used unchecked; Create ties this
    // handler to such cards.
    const Ref<PrepareCard> card = item.as<PrepareCard>();
    const Hero hero = card->Data();
    if (!hero) {
        return;
    }
    if (isSelected) {
        const int place = getPartyFirstEmpty();
        if (place < 0) {
            shakeParty();
            // The card is set back, or it would look chosen without being in the party.
            card->unselectCard();
            return;
        }
        // The first free place may lie on an earlier page, and then no slot is filled. If a page
        // held 5, place 3 would stay unseen from the second page, while place 7 would fill that
        // page's first free slot.
        if (place >= _curPage * CountPerPage) {
            for (const Ref<AsptbotParty>& slot : _selectedDict) {
                if (!slot->isSelect() && !slot->isLock()) {
                    slot->addSelectCard(hero);
                    break;
                }
            }
        }
        animatePartyWeight(weightOf(hero));
        _party[place] = hero->id;
    } else {
        const int shown =
            _selectedDict.findIndex([&](const Ref<AsptbotParty>& slot) { return slot->id() == hero->id; });
        if (havePartyHeroId(hero->id) && shown >= 0) {
            // The slot's event leads to the window's deSelectCard, which clears the id and lowers
            // the weight. The other branch does both itself for a hero on another page, so the
            // weight goes down once either way.
            _selectedDict[shown]->deSelectCard();
        } else if (havePartyHeroId(hero->id)) {
            clearPartyHeroId(hero->id);
            animatePartyWeight(-weightOf(hero));
        }
    }
    reVisibleClear();
}

// The weight is lowered without asking whether the id was in the party, so call it once for each
// hero taken out.
void AutoBotPartyPrepareWindow::deSelectCard(const Hero& hero) {
    if (!hero) {
        return;
    }
    for (const Ref<PrepareCard>& card : _prepHeroList) {
        if (card && card->Data() && card->Data()->id == hero->id) {
            card->unselectCard();
        }
    }
    clearPartyHeroId(hero->id);
    animatePartyWeight(-weightOf(hero));
    reVisibleClear();
}

// Negative when the party is full.
int AutoBotPartyPrepareWindow::getPartyFirstEmpty() const {
    return _party.findIndex([](const std::string& id) { return id.empty(); });
}

bool AutoBotPartyPrepareWindow::havePartyHeroId(const std::string& id) const {
    // Free places hold empty strings, so an empty id would otherwise be found in them.
    return !id.empty() && _party.contains(id);
}

void AutoBotPartyPrepareWindow::clearPartyHeroId(const std::string& id) {
    const int place = _party.indexOf(id);
    if (place >= 0) {
        // The place is blanked, not removed: the others keep their positions and the list its
        // length.
        _party[place].clear();
    }
}

void AutoBotPartyPrepareWindow::animatePartyWeight(int change) {
    const int from = _weight;
    // From 120 a change of -30 animates 120 to 90; the total does not fall below 0.
    _weight = std::max(0, _weight + change);
    // Before whenStarted there are no settings, so only the total changes and whenStarted shows
    // it.
    if (!_additionSettings) {
        return;
    }
    _additionSettings->from = static_cast<float>(from);
    _additionSettings->to = static_cast<float>(_weight);
    service<IGUIAnimation>()->changeNumber(_additionSettings);
}

void AutoBotPartyPrepareWindow::shakeParty() {
    Tweens::shakePosition(_grid, kShake, {.time = kShakeSeconds, .ignoreTimeScale = true});
}

// Also refreshes the counter, so one call after a change to the party is enough.
void AutoBotPartyPrepareWindow::reVisibleClear() {
    const bool filled = std::ranges::any_of(_party, [](const std::string& id) { return !id.empty(); });
    _clear->object()->setActive(filled);
    _clearLock->object()->setActive(!filled);
    setHeroCounter();
}

void AutoBotPartyPrepareWindow::setHeroCounter() {
    // The pattern is kept from the first call, because later the label holds finished text.
    // "{0}/{1}" with 2 of 5 places filled gives "2/5".
    if (_counterStartLoc.empty()) {
        _counterStartLoc = _selectedCounter->text();
    }
    const auto filled = std::ranges::count_if(_party, [](const std::string& id) { return !id.empty(); });
    _selectedCounter->setText(format(_counterStartLoc, filled, _rangSelected));
}

// Pages

void AutoBotPartyPrepareWindow::changePage(bool forward) {
    _curPage = std::max(0, _curPage + (forward ? 1 : -1));
    _prev->object()->setActive(_curPage != 0);
    // Measured against _maxSelected, not the open places, so locked pages can be viewed too. If a
    // page held 5 and the maximum were 12, the first two pages would offer a next one and the
    // third would not.
    _next->object()->setActive(_curPage * CountPerPage + CountPerPage < _maxSelected);
    reInitItems();
}

void AutoBotPartyPrepareWindow::reInitItems() {
    for (int index = 0; index < CountPerPage; ++index) {
        const Ref<AsptbotParty>& slot = _selectedDict[index];
        // The order matters: empty the slot, set its lock, then add the hero, since lockItem
        // resets the taken mark.
        slot->disableItem();
        const int place = index + _curPage * CountPerPage;
        if (place < _party.count()) {
            slot->lockItem(false);
            if (const Hero hero = availableHero(_party[place])) {
                slot->addSelectCard(hero);
            }
        } else {
            slot->lockItem(true);
        }
    }
}

// Ending

void AutoBotPartyPrepareWindow::send() {
    // Without a listener the window stays open and nothing is reported.
    if (!onPartyCompleted) {
        return;
    }
    // Free places are left out, so a, blank, b is reported as a, b.
    onPartyCompleted(_party.filter([](const std::string& id) { return !id.empty(); }));
    close();
}

void AutoBotPartyPrepareWindow::clearAllSelected() {
    if (!onPartyCompleted) {
        return;
    }
    // An empty party is reported straight away; _party itself is not changed, as the window
    // closes.
    onPartyCompleted({});
    close();
}

void AutoBotPartyPrepareWindow::closeImpl() {
    GUIDialog::closeImpl();
    for (const Ref<AsptbotParty>& slot : _selectedDict) {
        if (slot) {
            // Slots outlive this call until they are destroyed, so their taps must no longer reach
            // the party.
            slot->onDeselectCard -= bind(this, &AutoBotPartyPrepareWindow::deSelectCard);
        }
    }
}

void AutoBotPartyPrepareWindow::whenDestroyed() {
    if (_carousel) {
        _carousel->Clear();
    }
    // Only the references are dropped here; initScrollContent, by contrast, destroys the cards
    // because the window lives on.
    _prepHeroList.clear();
    GUIDialog::whenDestroyed();
}

} // namespace tw
