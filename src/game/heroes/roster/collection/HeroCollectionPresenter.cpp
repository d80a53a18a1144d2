/*
 * Sorts the player's heroes into an owned, a locked and a hired list for the collection window,
 * and moves records between them as the models report changes. The constructor loads the window,
 * gives it the empty lists, fills them, subscribes, and shows the window last. Later changes go
 * through onHeroUpdated; a change of gear is passed on as a hero replaced by itself. Gear changes
 * are ignored while the window is hidden, and resynchronize catches up at the next showing.
 */
#include "game/heroes/roster/collection/HeroCollectionPresenter.h"

#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOUtils.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/heroes/roster/collection/HeroCollectionWindow.h"

namespace tw {
namespace {

using namespace PlayerHeroExtension;

int compareRarityFactionIdent(const Hero& first, const Hero& second) {
    const GOHero& one = *first->goHero;
    const GOHero& other = *second->goHero;
    return GOUtils::compareRarityFactionIdent(one.Rarity, other.Rarity, one.Faction, other.Faction, one.HeroName,
                                              other.HeroName);
}

/// Heroes that can be recruited right now come first.
int compareActivatableRarityFactionIdent(const Hero& first, const Hero& second) {
    // The difference of the ranks gives the order: a recruitable hero against another is 0 - 1 =
    // -1 and goes first. Equal ranks fall back to the common order.
    const auto rank = [](const Hero& hero) { return isLocked(hero) && isUpgradable(hero) ? 0 : 1; };
    return rank(first) != rank(second) ? rank(first) - rank(second) : compareRarityFactionIdent(first, second);
}

} // namespace

HeroCollectionPresenter::HeroCollectionPresenter(Ptr<IGearModel> gearModel, Ptr<IPlayerState> playerState,
                                                 Ptr<IHeroesLibrary> heroesLibrary, Ptr<IHeroCollectionModel> model,
                                                 Ptr<IGUINotificationAggregator> notificationAggregator,
                                                 Ptr<IGUIManager> guiManager)
    : _gearModel(std::move(gearModel)),
      _playerState(std::move(playerState)),
      _heroesLibrary(std::move(heroesLibrary)),
      _model(std::move(model)),
      _notificationAggregator(std::move(notificationAggregator)),
      _view(guiManager->loadWindow<HeroCollectionWindow>()),
      _availableHeroesModel(make<HeroList>()),
      _unavailableHeroesModel(make<HeroList>()),
      _mercsHeroesModel(make<HeroList>()) {
    // The window gets the lists while they are empty, so its handlers are in place when initLists
    // refreshes them and its tab badges count the heroes just put in.
    _view->init(_availableHeroesModel, _unavailableHeroesModel, _mercsHeroesModel);
    initLists();
    subscribe();
    updateHeader();
    _view->setGetHeroActive(!GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::shop_lock));
    _view->show();
}

void HeroCollectionPresenter::initLists() {
    const List<Hero>& heroes = _model->allHeroes();
    // The orders are set before the lists are filled. The hires are given none.
    _availableHeroesModel->sort(compareRarityFactionIdent);
    _unavailableHeroesModel->sort(compareActivatableRarityFactionIdent);
    // A hire is kept out of the owned list even though it is unlocked. An unlocked hire that is no
    // longer effective passes none of the three filters and is not listed.
    _availableHeroesModel->replace(heroes.filter([](const Hero& hero) { return !isLocked(hero) && !isHire(hero); }));
    _unavailableHeroesModel->replace(heroes.filter(isLocked));
    _mercsHeroesModel->replace(heroes.filter([](const Hero& hero) { return isHire(hero) && isEffective(hero); }));
    for (const Ptr<HeroList>& list : {_availableHeroesModel, _unavailableHeroesModel, _mercsHeroesModel}) {
        list->refresh();
    }
}

void HeroCollectionPresenter::subscribe() {
    _model->onHeroUpdated += bind(this, &HeroCollectionPresenter::onHeroUpdated);
    _gearModel->onGearInventoryChanged += bind(this, &HeroCollectionPresenter::validateAvailableHeroStatus);
    _gearModel->onGearChanged += bind(this, &HeroCollectionPresenter::changeHeroByGearWrapper);
    _view->onShow += bind(this, &HeroCollectionPresenter::resynchronize);
    // This silences only the handlers of gear; onHeroUpdated goes on changing the lists of a
    // hidden window.
    _view->onHide += bind(this, [this] { _silenceMode = true; });
    _view->onClosing += bind(this, &HeroCollectionPresenter::shutdown);
}

// Lets go of the models, which are shared and would go on calling after the screen is gone, and
// marks the news as seen. It runs when the window closes, or from onHeroUpdated when the window
// has vanished without closing.
void HeroCollectionPresenter::shutdown() {
    _model->onHeroUpdated.removeAll(this);
    _gearModel->onGearInventoryChanged.removeAll(this);
    _gearModel->onGearChanged.removeAll(this);
    _notificationAggregator->seenNotifications(NotificationType::HeroNew);
    // The Mercs tab carries the new hires' badge, which is seen with the screen too.
    _notificationAggregator->seenNotifications(NotificationType::MercsNew);
}

void HeroCollectionPresenter::onHeroUpdated(Hero before, Hero after) {
    if (!_view) {
        // It went with its screen, and never closed.
        shutdown();
        return;
    }
    // This case has to come first, since those below read the status of `after`.
    if (!after || HasNoStatus(after) || HasNoStatus(before)) {
        _mercsHeroesModel->remove(before);
    } else if (isLocked(before) && !isLocked(after)) {
        moveHero(*_unavailableHeroesModel, *_availableHeroesModel, after);
    } else if (!isLocked(before) && isLocked(after)) {
        moveHero(*_availableHeroesModel, *_unavailableHeroesModel, after);
    } else {
        // A mercenary's record is renewed too, or its removal would miss it.
        (isHire(after)     ? _mercsHeroesModel
         : isLocked(after) ? _unavailableHeroesModel
                           : _availableHeroesModel)
            ->replace(before, after);
    }
    // Any of the cases can change the weight, the buttons or which tabs have heroes.
    updateHeader();
}

// The lists may hold another record of the hero than the model's: a lost hero's is reset in place, and the window
// catches up with what changed while it was hidden. So a hero is found by its id, and listed once.
void HeroCollectionPresenter::moveHero(HeroList& from, HeroList& to, const Hero& hero) {
    const auto same = [&](const Hero& listed) { return listed->id == hero->id; };
    for (const Hero& listed : from.current().filter(same)) {
        from.remove(listed);
    }
    Hero found;
    if (to.has(same, found)) {
        to.replace(found, hero);
    } else {
        to.add(hero);
    }
}

void HeroCollectionPresenter::validateAvailableHeroStatus() {
    if (_silenceMode) {
        return;
    }
    // The same record as before and after tells the window that the hero itself is unchanged, so
    // it redraws the card without playing an upgrade.
    for (const Hero& hero : _model->allHeroes().filter(std::not_fn(isLocked))) {
        onHeroUpdated(hero, hero);
    }
}

void HeroCollectionPresenter::changeHeroByGearWrapper(const Ptr<GearWrapper>& gear) {
    if (_silenceMode) {
        return;
    }
    // The gear model answers with GOHero records, so the player's heroes are matched by their
    // goHero and not by id. Only the cards of heroes that could wear the gear are redrawn.
    const List<Ptr<GOHero>> suitable = _gearModel->suitableHeroes(gear);
    for (const Hero& hero : _model->allHeroes().filter(std::not_fn(isLocked))) {
        if (suitable.contains(hero->goHero)) {
            onHeroUpdated(hero, hero);
        }
    }
}

void HeroCollectionPresenter::resynchronize() {
    // At the first showing this renews the unlocked heroes and the method ends below. After a
    // hiding _silenceMode is still set, so this call does nothing and the loop further down
    // catches up instead.
    validateAvailableHeroStatus();
    if (!std::exchange(_silenceMode, false)) {
        return;
    }
    // Over a snapshot: a hero that moves to the other tab must not make the next one be skipped.
    for (const Ptr<HeroList>& list : {_availableHeroesModel, _unavailableHeroesModel}) {
        for (const Hero& listed : list->current().snapshot()) {
            onHeroUpdated(listed, _model->allHeroes().find([&](const Hero& hero) { return hero->id == listed->id; }));
        }
        // The refresh makes the window compare the list with what its grid shows.
        list->refresh();
    }
    updateHeader();
}

/// The inventory button follows too, so that gear won while the screen is open unlocks it.
void HeroCollectionPresenter::updateHeader() {
    using enum GOInventoryType;
    const auto hasGear = [this](GOInventoryType type) { return _gearModel->hasGearInInventory(type); };
    _view->updateCollectionWeight(_model->collectionWeight());
    // The window puts this number into the tooltip of the locked disassembly button.
    _view->disassembleActiveCount = _heroesLibrary->devour->min_collection_size;
    _view->updateDisassembleButtonEnabled(checkEnabledDisassemble());
    _view->updateInventoryButtonEnabled(hasGear(gear_item) || hasGear(gear_gem) || hasGear(gear_skillbook));
    // The tabs come last: whether one is enabled depends on its list having heroes, which the
    // change just handled may have altered.
    _view->refreshTabs();
}

bool HeroCollectionPresenter::checkEnabledDisassemble() const {
    const List<Hero> owned = _playerState->state()->heroes->by_id.values();
    // The count has to exceed the minimum, so that giving up one hero still leaves that many: with
    // a minimum of 20, 20 such heroes keep the button locked and 21 unlock it.
    return owned.filter(isToDisassemble).count() > _heroesLibrary->devour->min_collection_size;
}

} // namespace tw
