/*
 * Opens an encounter window, fills it for the encounter's state and reports how it ended. The
 * short `init` picks a view by state, and each view goes through the long `init`, which loads,
 * fills and shows the window, before adding a lock or a timer. Attacking and updates of the object
 * only set a flag and close the window. `onWindowClosed` then reads the flags and decides between
 * going on, cancelling and opening the encounter anew. The flags are not reset, so a presenter
 * serves one window.
 */
#include "game/map/windows/EncounterPresenter.h"

#include "base/Format.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/IGUIManager.h"
#include "game/map/missions/Progress.h"
#include "game/map/objects/IMapObjectAggregator.h"
#include "game/map/objects/MapObject.h"
#include "game/map/region/RegionPresenter.h"
#include "game/map/windows/EncounterWindow.h"

namespace tw {

EncounterPresenter::EncounterPresenter(Ptr<IMapObjectAggregator> aggregator, Ptr<IEventDispatcher> bus,
                                       Ptr<ILocalization> localization, Ptr<IGUIManager> gui)
    : _aggregator(aggregator), _bus(bus), _localization(localization), _gui(gui) {}

void EncounterPresenter::init(const Ptr<MapObjectEncounter>& data) {
    switch (data->state) {
    case MapObjectEncounter::State::Locked:
        return showLocked(*data);
    case MapObjectEncounter::State::OnCooldown:
        return showCooldown(*data);
    case MapObjectEncounter::State::Finished:
        return showFinished(*data);
    default:
        // Thrown before any window is loaded, so nothing is left open.
        throw Error("The encounter '" + data->id + "' is neither locked, cooling down nor finished");
    }
}

void EncounterPresenter::showLocked(const MapObjectEncounter& data) {
    // Comes before the lock because it sets `_window`. The three unknown heroes stand in for
    // enemies that are not revealed.
    init(data.id, GOHeroUnknown::getThree(), nullptr, nullptr, data.isHardMode, std::nullopt);
    // A requirement below 1 means that no level is asked for. A value of 0 gives the story text,
    // and 12 gives the level text with 12 filled in.
    const char* key = data.levelRequirement < 1 ? LocPath::Locked::ByStory : LocPath::Locked::ByLevel;
    _window->lockMe(format(_localization->localizedOrKey(key), data.levelRequirement), LockReason::Requirement);
}

void EncounterPresenter::showCooldown(const MapObjectEncounter& data) {
    init(data.id, GOHeroUnknown::getThree(), nullptr, nullptr, data.isHardMode, std::nullopt);
    _window->lockMe(_localization->localizedOrKey(LocPath::Locked::ByAdditionalEncounter), LockReason::Temporary);
    // Has to follow `init`, which hides the timer by setting it to 0.
    _window->setCooldownTimer(data.cooldownRemaining(), data.cooldownDuration);
    // Only a cooling encounter listens for updates, so only its window can close by itself and
    // open again.
    _aggregator->onObjectUpdated += bind(this, &EncounterPresenter::onObjectUpdated);
}

void EncounterPresenter::showFinished(const MapObjectEncounter& data) {
    const auto progress = make<Progress>();
    progress->current = data.finishedEpisodes;
    progress->max = data.episodesCount;
    // The empty enemy list is what hides the fight button of a finished encounter.
    init(data.id, {}, progress, nullptr, data.isHardMode, std::nullopt);
}

void EncounterPresenter::init(const std::string& encounterId, const List<Ptr<GOHero>>& enemies,
                              const Ptr<Progress>& progress, const Ptr<RecompenseHelper>& rewards, bool isHardMode,
                              std::optional<bool> isMain) {
    _encounterId = encounterId;
    _window = _gui->loadWindow<EncounterWindow>();
    _window->onAttack += bind(this, &EncounterPresenter::attack);
    _window->onClosed += bind(this, &EncounterPresenter::onWindowClosed);

    _window->setTitle(_localization->localizedOrKey(LocPath::RegionObjects::EncounterName(encounterId)));
    _window->setDescription(_localization->localizedOrKey(LocPath::RegionObjects::EncounterDescription(encounterId)));
    _window->setFightButtonActive(!enemies.empty());
    _window->setEnemies(enemies);
    _window->setProgress(progress);
    _window->setRewards(BonusesHelper::withBonuses(rewards, false));
    // Tests whether a value was given, not what it is: false still marks the window "(Side)", and
    // only `nullopt` leaves the name alone.
    if (isMain) {
        _window->setName(_window->name() + (*isMain ? "(Main)" : "(Side)"));
    }
    _window->setCooldownTimer(0, 0);
    if (isHardMode) {
        _window->setHardModeView();
    }
    _window->show();
}

void EncounterPresenter::attack() {
    // Set before closing, since `onWindowClosed` tells an attack from a cancel by this flag.
    _attacked = true;
    _window->close(true, true);
}

void EncounterPresenter::onWindowClosed() {
    // Runs for every window, also for those that never subscribed.
    _aggregator->onObjectUpdated -= bind(this, &EncounterPresenter::onObjectUpdated);
    // With no handler on `onNext`, an attack ends like a cancel, so the interaction is still
    // stopped.
    if (_attacked && onNext) {
        onNext();
        return;
    }
    onCancel();
    // Sent before `interact` below, because it would otherwise stop the new interaction. When the
    // player attacks, it is not sent from here.
    _bus->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
    if (const Ref<RegionPresenter> region = SceneObjects::RegionPresenter::instance(); region && _reopen) {
        region->interact(_encounterId);
    }
}

// The new tap waits until the window is gone, whose closing would otherwise end the interaction that the tap begins.
void EncounterPresenter::onObjectUpdated(const std::string& objectName) {
    // Updates of other objects leave the flag untouched. The first match finds it false, sets it
    // and closes the window; a second match finds it true and does nothing, so the window is not
    // closed twice.
    if (objectName == _encounterId && !std::exchange(_reopen, true)) {
        _window->close(true, true);
    }
}

} // namespace tw
