/*
 * Leads the player through a list of boosters on one screen: open the chest, show its avatar or
 * its currency and heroes, perhaps sell a power-up offer, then go on to the next. A single
 * coroutine, openingRoutine(), holds this sequence and waits for taps and animations between
 * steps. The reward handle of each opened booster is released as its content is shown, and stop()
 * releases what remains. The routine's end and the close button both lead to finish(), which runs
 * once.
 */
#include "game/heroes/development/boosters/BoosterScreenPresenter.h"

#include "base/Format.h"
#include "engine/scene/Transform.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/boosters/BoosterParams.h"
#include "game/heroes/development/boosters/BoosterWaits.h"
#include "game/heroes/development/boosters/IBoosterScreenView.h"
#include "game/server/Quern.h"
#include "game/store/offers/OfferPresenter.h"

namespace tw {
namespace {

constexpr float kChestRewardScale = 1.5f;

// The states of the continue button's hint.
constexpr char kOpenChest[] = "open_chest";
constexpr char kNextChest[] = "next_chest";
constexpr char kContinue[] = "continue";
constexpr char kExit[] = "exit";

constexpr char kOfferSource[] = "popup";

// The result also forms the localization key of the chest's name, so a look-alike chest carries
// the name of the booster it imitates.
std::string chestOf(const BoosterWrapper& booster) {
    if (!booster.imitateBoosterId.empty()) {
        return booster.imitateBoosterId;
    }
    return booster.chestId.empty() ? booster.boosterId : booster.chestId;
}

} // namespace

BoosterScreenPresenter::BoosterScreenPresenter(Ptr<ILog> log, Ptr<ILocalization> localization,
                                               Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState,
                                               Ptr<IGameEffects> gameEffects, Ptr<IHomeThreadHelper> home,
                                               Ptr<IHeroCollectionModel> collectionModel,
                                               Ptr<IBoosterScreenModel> boosterModel, IBoosterScreenView& view)
    : _log(std::move(log)),
      _localization(std::move(localization)),
      _guiManager(std::move(guiManager)),
      _playerState(std::move(playerState)),
      _gameEffects(std::move(gameEffects)),
      _home(std::move(home)),
      _collectionModel(std::move(collectionModel)),
      _boosterModel(std::move(boosterModel)),
      _view(&view) {
    // The screen prepares itself when it is made, before any presenter can reach it.
    _view->setCloseButton(false);
}

void BoosterScreenPresenter::showBoosterItems(List<Ptr<BoosterWrapper>> boosters) {
    // The whole list is kept here because the routine empties its own queue as it goes, while
    // stop() has to reach the handles of boosters already taken from it.
    _boosters = boosters;
    _view->onAskClose = bind(this, &BoosterScreenPresenter::finish);
    _view->onGone += bind(this, &BoosterScreenPresenter::viewGone);
    _gameEffects->unblockInput(BlockSender::BoosterScreen);
    _routine = _home->executeCoroutine(openingRoutine(std::move(boosters)));
}

// Cards need no routine: continue starts their animation, and closing goes straight back to the
// previous screen without finish().
void BoosterScreenPresenter::showCardItems() {
    _gameEffects->unblockInput(BlockSender::BoosterScreen);
    _view->onAskClose = bind(this, [this] { _guiManager->openPreviousScreen(List<std::string>{BattleScreen}); });
    _view->setContinueButtonState(kContinue);
    _view->onCardEventContinue += bind(this, [this] { _view->startCardsAnimation(); });
}

// The routine

Routine BoosterScreenPresenter::openingRoutine(List<Ptr<BoosterWrapper>> queue) {
    // Answers true until a chest has been presented. If the first step 0 throws, the waits for
    // that chest therefore end at once.
    Delegate<bool()> chestOpened = [] { return true; };
    while (!queue.empty()) {
        protectedStep(0, [&] {
            _view->setContinueButtonState(kOpenChest);
            // From here the queue holds only the boosters still to come. The experience sums below
            // rely on that, as they take the queue's gains off the hero's total.
            _showingBooster = queue.takeFirst();
        });
        // Cleared for each booster, so a refusal skips that one and not those after it.
        _openError = false;
        const Ptr<BoosterWrapper> booster = _showingBooster;
        // Boosters that arrive already opened need no request.
        if (!booster->isOpened) {
            const auto onError = bind(this, [this](const std::string& error) {
                _log->LogFormat(LogTag, "Open booster error: {0}", error);
                MessageBoxWindow::showRefusal(error);
                _openError = true;
            });
            _boosterModel->openBooster(booster, {}, onError);
            const auto opened =
                make<WaitForCondition>(bind(this, [this, booster] { return booster->isOpened || _openError; }));
            // The wait also ends on the error flag; a refused booster never becomes opened, and
            // the routine would hang.
            co_await opened;
        }
        if (_openError || !booster->isOpened) {
            continue;
        }

        // These live outside the step because the rest of the pass reads them even when step 0
        // throws part of the way through.
        RecompenseInfo info;
        bool hasAvatars = false;
        Ptr<OfferData> offer;
        protectedStep(0, [&] {
            if (booster->handle && booster->handle->recompense) {
                info = RecompenseHelperInfo::getInfo(booster->handle->recompense);
            }
            hasAvatars = static_cast<bool>(booster->avatar_template);
            offer = getOfferData(booster->heroes);
            _view->toggleTitleCurrency(info.hasCurrency);
            BoosterParams params{.boosterId = chestOf(*booster),
                                 .isAvatarBooster = hasAvatars,
                                 .existAvatar = info.hasCurrency,
                                 .hasOffer = static_cast<bool>(offer)};
            chestOpened = boosterPresenter(std::move(params));
        });
        // The chest may be tapped itself, or opened by the continue button.
        const auto tapOrOpening = make<ContinueClickOrCondition>(
            *_view, bind(this, [this, chestOpened] { return chestOpened() || _view->chestOpening(); }));
        co_await tapOrOpening;

        // Reached after a continue tap, and also while a chest that was tapped itself is still
        // opening. openChest() may therefore be called on a chest already on its way.
        if (!chestOpened()) {
            protectedStep(1, [&] {
                _view->openChest();
                // Whichever tap opened the chest, the avatar comes out of it.
                if (hasAvatars) {
                    presentAvatar(booster);
                }
            });
            const auto opening = make<ContinueClickOrCondition>(*_view, chestOpened);
            // A second tap on continue cuts this wait short, so the steps below may run before the
            // chest reports itself open.
            co_await opening;
        } else if (hasAvatars) {
            protectedStep(1, [&] { presentAvatar(booster); });
        }
        protectedStep(2, [&] {
            _view->clean();
            _view->setCloseButton(true);
            _view->setContinueButtonState(hasAvatars ? kExit : kContinue);
        });
        if (hasAvatars) {
            // With more to show the next chest follows at once. After the last one the routine waits for the exit
            // tap: ending at once would close the screen the moment the avatar comes out, before the player saw it.
            if (queue.empty()) {
                const auto tap = make<ContinueClick>(*_view);
                co_await tap;
            }
            continue;
        }

        if (info.hasCurrency) {
            protectedStep(3, [&] { showCurrency(booster); });
            // A tap is awaited only if heroes follow. For a chest of currency alone, the tap at
            // the end of the pass serves.
            if (!booster->heroes.empty()) {
                const auto tap = make<ContinueClick>(*_view);
                co_await tap;
            }
        }
        if (!booster->heroes.empty()) {
            // Closing by the button is off while heroes are being presented, and comes back below
            // only if this was the last chest.
            _view->setCloseButton(false);
        }
        for (int index = 0; index < booster->heroes.count(); ++index) {
            protectedStep(4, [&] { presentHero(queue, booster, booster->heroes[index]); });
            // No tap is awaited after the last hero: three heroes take two taps here, and the
            // third is the one that ends the pass.
            if (index + 1 < booster->heroes.count()) {
                const auto tap = make<ContinueClick>(*_view);
                co_await tap;
            }
        }
        _view->setContinueButtonState(queue.empty() ? kExit : kNextChest);
        _view->setCloseButton(queue.empty());

        if (offer) {
            // The former state is remembered, so that the offer gives the button back as it found
            // it.
            const bool continueShown = _view->continueButtonVisible();
            _view->setContinueButtonVisible(false);
            const std::string offerId = offer->id;
            const auto cameraStill = make<ContinueClickOrCondition>(
                *_view, bind(this, [this] { return _view->isCurrentTransitionComplete(); }));
            co_await cameraStill;
            // Subscribed before the offer opens, so that a hero raised by the purchase is seen
            // from the first update on. stopFollowingHeroes() ends it after the upgrade waits.
            _collectionModel->onHeroUpdated += bind(this, &BoosterScreenPresenter::refreshPlayerHero);
            createOffer(queue, offer);
            const auto offerClosed =
                make<WaitForCondition>(bind(this, [this] { return !_offer || !_offer->isOpen(); }));
            co_await offerClosed;
            // Dropped whether it was bought or not, so that a later chest with the same hero does
            // not bring up the same offer.
            forgetOffer(offerId);
            const Ptr<OfferPresenter> shown = std::exchange(_offer, nullptr);
            // Continue comes back before the upgrade is awaited: a purchase that raises no level plays no upgrade,
            // and the player must still be able to go on.
            _view->setContinueButtonVisible(continueShown);
            if (shown && shown->hasPurchased()) {
                // The start and the end of the upgrade are awaited separately, and a continue tap
                // ends either wait.
                const auto upgradeStarts = make<ContinueClickOrCondition>(
                    *_view, bind(this, [this] { return _view->upgradeAnimationsStarted(); }));
                co_await upgradeStarts;
                const auto upgradeEnds = make<ContinueClickOrCondition>(
                    *_view, bind(this, [this] { return _view->upgradeAnimationsFinished(); }));
                co_await upgradeEnds;
            }
            stopFollowingHeroes();
        }

        // Chests with an avatar do not get here; they have left the pass above.
        const auto next = make<ContinueClick>(*_view);
        co_await next;
    }
    // finish() cancels this very routine through stop(), so it has to come last.
    finish();
}

// Runs one part of the presentation so that an exception in it is reported and the routine goes on
// with the next. The body is a plain function and cannot co_await, which is why the waits stand
// between the steps. The number tells the steps apart in the report; the model sends 5 under the
// same name, so a new step needs another one.
void BoosterScreenPresenter::protectedStep(int step, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        Quern::SendErrorToQuern("BoosterScreenError", {"Error", "Index ", std::to_string(step), error.what()});
        _log->LogErrorFormat(LogTag, "step {0}: {1}", step, error.what());
    }
}

Delegate<bool()> BoosterScreenPresenter::boosterPresenter(BoosterParams params) {
    params.boosterName = boosterName(params.boosterId);
    // Reset before the view gets the callback, so that an opening reported during presentBooster()
    // is not lost. The returned delegate reads the member and not a copy, so it always follows the
    // chest presented last.
    _chestOpened = false;
    _view->presentBooster(params, bind(this, [this] { _chestOpened = true; }));
    return bind(this, [this] { return _chestOpened; });
}

std::string BoosterScreenPresenter::boosterName(const std::string& id) const {
    if (id.empty()) {
        return "";
    }
    const std::string key = format("item/{0}/{1}/name", "booster", id);
    // Without a translation the key itself is shown: the id "a" gives "item/booster/a/name".
    return _localization->tryLocalize(key).value_or(key);
}

void BoosterScreenPresenter::presentAvatar(const Ptr<BoosterWrapper>& booster) {
    // The view receives the handle together with the avatar. On this side it is released only in
    // stop().
    _view->presentAvatar(booster->avatar_template, booster->handle);
    _view->setContinueButtonState(kExit);
    _view->lockStateClose(true);
}

void BoosterScreenPresenter::showCurrency(const Ptr<BoosterWrapper>& booster) {
    const Ref<RewardBlender> blender = RewardBlender::load();
    // Multiplies the prefab's own scale instead of replacing it: 2 becomes 3.
    blender->transform()->setLocalScale(blender->transform()->localScale() * kChestRewardScale);
    blender->showWorld(_view->chestRewardBlenderPosition(), booster->handle->recompense);
    // The same handle is disposed of again by presentHero() and stop(), so Dispose() has to bear
    // repeated calls.
    booster->handle->Dispose();
}

// The hero arrives by value, so the copy that carries its experience before the booster is made here.
void BoosterScreenPresenter::presentHero(const List<Ptr<BoosterWrapper>>& queue, const Ptr<BoosterWrapper>& booster,
                                         BoosterHero hero) {
    // Taken from the queue of boosters still to come, which no longer contains the present one;
    // its own gain is subtracted separately.
    hero.previousCount = currentHeroCount(queue, hero, false);
    _view->presentHero(hero);
    if (booster->handle) {
        booster->handle->Dispose();
    }
}

// The power-up offer

Ptr<OfferData> BoosterScreenPresenter::getOfferData(const List<BoosterHero>& heroes) const {
    const Ptr<PlayerOffers>& offers = _playerState->state()->offers;
    if (heroes.empty() || !offers) {
        return nullptr;
    }
    // Only the first hero of the chest can bring up an offer, and the first offer that raises this
    // hero by at least one level is taken.
    const std::string& heroId = heroes.front().id;
    for (const auto& [id, offer] : offers->power_up) {
        const int* levels = offer && offer->rewards ? offer->rewards->level_up.find(heroId) : nullptr;
        if (levels && *levels > 0) {
            return offer;
        }
    }
    return nullptr;
}

void BoosterScreenPresenter::createOffer(const List<Ptr<BoosterWrapper>>& queue, const Ptr<OfferData>& offer) {
    // getOfferData() has already found a hero in level_up, so there is a first key.
    const std::string heroId = offer->rewards->level_up.keys().front();
    _nextBoostersExp = boostersAddCount(queue, heroId);
    Ptr<PlayerHero> reference = _boosterModel->heroFromInventory(heroId);
    if (reference) {
        // The inventory already counts the opened chests still waiting in the queue. Their gain is
        // taken off so the offer does not give it away: 100 with 20 still to come is offered as
        // 80. The reference is a copy, so the player's state stays as it is.
        reference->exp -= _nextBoostersExp;
    }
    _offer = IoCHelper::instantiate<OfferPresenter>(offer, reference);
    _offer->showView(OfferPresenter::Types::PowerUp, false, kOfferSource);
}

void BoosterScreenPresenter::forgetOffer(const std::string& offerId) {
    if (const Ptr<PlayerOffers>& offers = _playerState->state()->offers) {
        offers->power_up.erase(offerId);
    }
}

void BoosterScreenPresenter::refreshPlayerHero(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    // A hire who has left comes without `after`, and was never a hero of the chest's stands.
    if (!before || !after) {
        return;
    }
    // Experience is animated at the maximum level, or while the new amount falls short of what the
    // old level needed. With 50 needed, 40 after the update is animated and 60 is not.
    const bool animateExp =
        PlayerHeroExtension::isMaximumLevel(after) || (before->goHero && after->exp < before->goHero->ExpToLevelUp());
    _view->refreshPlayerHero(before, after, animateExp);
}

void BoosterScreenPresenter::stopFollowingHeroes() {
    // Removal relies on this binding being equal to the one added, so both must name the same
    // object and method. stop() also comes here when nothing was subscribed.
    _collectionModel->onHeroUpdated -= bind(this, &BoosterScreenPresenter::refreshPlayerHero);
}

// Experience

int BoosterScreenPresenter::currentHeroCount(const List<Ptr<BoosterWrapper>>& boosters, const BoosterHero& hero,
                                             bool alreadyGiven) const {
    const Ptr<PlayerHero> current = _boosterModel->heroFromInventory(hero.id);
    const int now = current ? current->exp : 0;
    // Goes back from the present total to the moment before this chest. With 100 now, 20 in the
    // boosters to come and 30 from this one, the hero had 50; with alreadyGiven the 30 stays in
    // and the result is 70.
    return now - boostersAddCount(boosters, hero.id) - (alreadyGiven ? 0 : hero.added);
}

int BoosterScreenPresenter::boostersAddCount(const List<Ptr<BoosterWrapper>>& boosters, const std::string& heroId) {
    int added = 0;
    for (const Ptr<BoosterWrapper>& booster : boosters) {
        // A booster not opened yet has no heroes in its wrapper and adds nothing, which fits, as
        // its gain is not in the inventory either.
        for (const BoosterHero& hero : booster->heroes) {
            if (hero.id == heroId) {
                added += hero.added;
            }
        }
    }
    return added;
}

// The end

void BoosterScreenPresenter::viewGone() {
    // Set for the fader's callback in finish(), which may run after the view has gone and must not
    // touch it then.
    _viewGone = true;
    stop();
}

/// Ends the routine and releases every reward that it has not shown yet.
void BoosterScreenPresenter::stop() {
    if (_routine) {
        // Cancelled first, so the routine does not present anything more while the offer and the
        // handles are let go.
        _routine->cancel();
    }
    stopFollowingHeroes();
    _offer = nullptr;
    for (const Ptr<BoosterWrapper>& booster : _boosters) {
        // An unopened booster has no reward to release. Handles released earlier are disposed of
        // once more here.
        if (booster->isOpened && booster->handle) {
            booster->handle->Dispose();
        }
    }
}

void BoosterScreenPresenter::finish() {
    // The flag is set in the same step as it is tested, so a close tap and the routine's own end
    // cannot both change the screen.
    if (std::exchange(_finished, true)) {
        return;
    }
    // Closing mid-way must not leave the routine running against a screen that goes away.
    stop();
    if (GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::tutorial_finished)) {
        _guiManager->openPreviousScreen(List<std::string>{BattleScreen});
    } else {
        // Closing the screen under the fader tells a lesson that waits for it. The screen below comes back all the
        // same: a chest bought in the shop while the first lesson still runs has no lesson to take the player on, and
        // would leave the fader over no screen at all.
        _gameEffects->showFader(true, {}, bind(this, [this] {
                                    // The fade takes time, and the screen can be destroyed during
                                    // it. The previous screen is opened in either case.
                                    if (!_viewGone) {
                                        _view->closeView();
                                    }
                                    _guiManager->openPreviousScreen(List<std::string>{BattleScreen});
                                }));
    }
}

} // namespace tw
