/*
 * Fills the weekly window in one of two ways: a locked week with every day still to come, or a
 * running week built around today's faction. The ordered faction list drives both: a position in
 * it picks the tile, the day's name and the place of the highlight. Faction names link the rest,
 * as they form the keys of titles, pictures, missions and stored wins. Both ways load the window
 * first, which joins the close handler, and show it last, once it is filled. On closing, control
 * passes either to `onNext` or back to the map.
 */
#include "game/events/weekly/WeeklyPresenter.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Sprite.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/weekly/WeeklyDay.h"
#include "game/events/weekly/WeeklyWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/objects/MapObject.h"
#include "game/quest/WeeklyQuestHelper.h"

#include <utility>

namespace tw {
namespace {

constexpr char kTitle[] = "dialog/weekly/title";
constexpr char kDayTitle[] = "dialog/weekly/title_day/{0}";
constexpr char kLockedTitle[] = "dialog/general/locked";
constexpr char kUnlockLevel[] = "dialog/general/button/unlock_level";
constexpr char kSpritesFolder[] = "Weekly";
constexpr char kDaySprite[] = "day_{0}";
constexpr char kItemsFolder[] = "Items";
// Serves both as the start of the mission ids and as the prefix of the storage keys that wasWon
// looks for, so changing it affects both.
constexpr char kStoragePrefix[] = "weekly";

using Faction = GOHeroFactionWithRandom;
using Time = WeeklyDay::WeeklyDayTime;
using Success = WeeklyDay::WeeklyDaySuccess;

Color colourOf(Faction faction) {
    return faction == Faction::random ? Color::white() : GUIConstant::factionColor(faction);
}

/// The emblem of a faction, as its heroes' cards show it; a drawn lot has none.
/// A day whose faction is drawn by lot is marked as a question, rather than left a bare tile.
constexpr char kLotEmblem[] = "GUI/Sprites/icons#question";

Ptr<Sprite> emblemOf(Faction faction) {
    if (faction == Faction::random) {
        return service<IResourceManager>()->getResource<Sprite>(kLotEmblem);
    }
    // The two faction enumerations are separate types, so they are matched by name and must spell
    // their shared factions alike. A faction without a match gets null, which makes showEmblem
    // hide the emblem.
    for (const GOHeroFaction each : enumValues<GOHeroFaction>()) {
        if (faction != Faction::random && enumName(each) == enumName(faction)) {
            return GUIConstant::factionSprite(each);
        }
    }
    return nullptr;
}

Ptr<Sprite> dayPicture(Faction faction) {
    return GUIUtils::getBundledSprite(kSpritesFolder, format(kDaySprite, enumName(faction)));
}

} // namespace

WeeklyPresenter::WeeklyPresenter(Ptr<ISimpleLibrary<GOMissionTemplate>> missionLibrary,
                                 Ptr<IEventDispatcher> eventDispatcher, Ptr<ILocalization> localization,
                                 Ptr<IPlayerState> playerState, Ptr<IGUIManager> guiManager,
                                 Ptr<IGUINotificationAggregator> notifications)
    : _missionLibrary(std::move(missionLibrary)),
      _eventDispatcher(std::move(eventDispatcher)),
      _localization(std::move(localization)),
      _playerState(std::move(playerState)),
      _guiManager(std::move(guiManager)),
      _notifications(std::move(notifications)) {}

void WeeklyPresenter::init(const Ptr<MapObjectWeekly>& mapObjectWeekly) {
    // Checked before the window is loaded, so a point in the wrong state opens nothing.
    if (mapObjectWeekly->state != MapObjectWeekly::State::Locked) {
        throw std::out_of_range("The weekly point '" + mapObjectWeekly->id + "' is not locked");
    }
    loadWindow();
    _view->setTitle(_localization->localizedOrKey(kTitle));
    _view->setDay("");
    _view->setDayColor(GUIConstant::ColorPaltry());
    _view->setCurrentDayColor(GUIConstant::ColorPaltry());
    _view->setCurrentDayTitle(_localization->localizedOrKey(kLockedTitle));
    _view->setCurrentDayDescriptionState("locked");
    _view->setCurrentDayImage(dayPicture(Faction::random));
    _view->setEnemies(GOHeroUnknown::getThree());
    _view->toggleReward(false);
    const Ptr<QuestTemplate> firstDay = WeeklyQuestHelper::getAnyWeeklyQuest();
    // Without a weekly quest the level falls back to 0, which any level reached satisfies, so the
    // next level-up closes the window.
    const int level = firstDay ? RequirementsHelper::level(firstDay->reqs) : 0;
    _view->lockMe(format(_localization->localizedOrKey(kUnlockLevel), level), LockReason::Requirement);
    // No position is equal to or below -1, so every tile takes the future branch and none counts
    // as today.
    refreshDays(-1, WeeklyQuestHelper::getOrderedWeeklyFactions(), false);
    closeOnReaching(level);
    _view->show();
}

// The locked window has no enemies to show once the week opens, so a level reached under it closes it, and the next
// tap on the point opens the week itself; left open, it would go on naming a level the player already has.
void WeeklyPresenter::closeOnReaching(int level) {
    // The subscription is kept so that onWindowClosed can end it. The comparison also covers a
    // jump past the level: with 10 needed, going from 9 to 11 closes the window.
    _levelUps = _eventDispatcher->addEventListener(GlobalEventsName::LevelUp, bind(this, [this, level] {
                                                       if (_view && _playerState->state()->level >= level) {
                                                           _view->close();
                                                       }
                                                   }));
}

void WeeklyPresenter::init(const Ptr<MapObjectWeekly>&, const List<Ptr<GOHero>>& enemies) {
    loadWindow();
    _view->onAttack += bind(this, [this] {
        // Set before the close, because onWindowClosed reads it to tell an attack from any other
        // close.
        _isAttacking = true;
        _view->close(true, true);
    });
    const List<Faction> factions = WeeklyQuestHelper::getOrderedWeeklyFactions();
    bool finished = false;
    const std::optional<Faction> today = WeeklyQuestHelper::getCurrentWeeklyFaction(factions, finished);
    if (!today) {
        throw Error("The weekly confrontation has no day running and none finished");
    }
    // The same index selects the tile and the long day name, so the factions must be listed in the
    // order of the days.
    const int index = factions.indexOf(*today);
    refreshDays(index, factions, finished);

    _view->setTitle(_localization->localizedOrKey(kTitle));
    _view->setDay(LocPath::DaysLong()[index]);
    _view->setDayColor(colourOf(*today));
    _view->setCurrentDayColor(colourOf(*today));
    _view->setCurrentDayImage(dayPicture(*today));
    // The day of the lot has no faction to name, so its title is hidden and the description takes
    // the room.
    if (*today == Faction::random) {
        _view->hideDayTitle();
    } else {
        _view->setCurrentDayTitle(_localization->localizedOrKey(format(kDayTitle, enumName(*today))));
    }
    // A finished day comes first in this choice, so a finished day of the lot also says
    // "return_tomorrow" and not "sunday_reward".
    _view->setCurrentDayDescriptionState(finished                    ? "return_tomorrow"
                                         : *today == Faction::random ? "sunday_reward"
                                                                     : "today_reward");
    _view->setAttackButtonActive(!finished);
    _view->setEnemies(enemies);
    updateRewards(*today, finished);
    _notifications->removeNotifications(NotificationType::Weekly);
    _view->show();
}

void WeeklyPresenter::loadWindow() {
    _view = _guiManager->loadWindow<WeeklyWindow>();
    _view->onClosed += bind(this, [this](const Ref<IGUIView>&) { onWindowClosed(); });
}

// Rebuilds the whole row from nothing. With seven factions and a current index of 2, tiles 0 and 1
// are passed, tile 2 is today and tiles 3 to 6 are to come; a finished today is drawn as a passed
// win.
void WeeklyPresenter::refreshDays(int currentIndex, const List<Faction>& factions, bool todayCompleted) {
    _view->clearDays();
    const List<std::string> shortNames = LocPath::DaysShort();
    for (int i = 0; i < factions.count(); ++i) {
        const Faction faction = factions[i];
        const std::string name = enumName(faction);
        const Ref<WeeklyDay> day = _view->createDay();
        if (i < currentIndex) {
            const bool won = wasWon(faction);
            day->showPassed(won, rewardSprite(faction));
            day->ShowToolTip(Time::Passed, name, won ? Success::Win : Success::Fail);
        } else if (i == currentIndex) {
            if (todayCompleted) {
                day->showPassed(true, rewardSprite(faction));
                day->ShowToolTip(Time::Passed, name, Success::Win);
            } else {
                // Today's open tile is given no hint, so its button never gets the tooltip
                // handler.
                day->showCurrent(colourOf(faction), shortNames[i]);
                day->showEmblem(emblemOf(faction));
            }
            _view->setCurrentDayIndex(i, todayCompleted);
        } else {
            day->showFuture(colourOf(faction), shortNames[i], faction == Faction::random);
            // Has to follow showFuture, since the emblem is shown or hidden by the state which
            // that call records.
            day->showEmblem(emblemOf(faction));
            day->ShowToolTip(Time::Future, name, Success::None);
        }
    }
    // The loop moves the highlight only when it meets today's tile, so a week without one has to
    // set it here.
    if (currentIndex < 0) {
        _view->setCurrentDayIndex(-1, false);
    }
}

// Chooses between three cases. An open day shows its own rewards, with the stash added only on the
// day of the lot. A finished ordinary day looks ahead to the rewards of the lot together with the
// stash. A finished day of the lot has nothing left to announce, so the reward block is hidden.
void WeeklyPresenter::updateRewards(Faction faction, bool todayCompleted) {
    const Ptr<PlayerStash>& stash = _playerState->state()->stash;
    // Null when the player has no stash at all; setReward is then called with no additional
    // reward.
    const Ptr<RecompenseHelper> additional = stash ? stash->by_name.get(WeeklyStashName) : nullptr;
    if (faction == Faction::random && todayCompleted) {
        _view->toggleReward(false);
        return;
    }
    if (todayCompleted) {
        _view->setReward("sunday", missionRewards(Faction::random), additional);
    } else {
        _view->setReward("today", missionRewards(faction), faction == Faction::random ? additional : nullptr);
    }
    _view->toggleReward(true);
}

Ptr<GOMissionTemplate> WeeklyPresenter::weeklyMission(Faction faction) {
    return _missionLibrary->itemById(format("{0}_{1}", kStoragePrefix, enumName(faction)));
}

Ptr<RecompenseHelper> WeeklyPresenter::missionRewards(Faction faction) {
    const Ptr<GOMissionTemplate> mission = weeklyMission(faction);
    // A missing mission or one without rewards yields an empty helper instead of null, so
    // rewardSprite can read the inventory without a check.
    return mission && mission->level_rewards ? mission->level_rewards : make<RecompenseHelper>();
}

// A day's tile shows the first item that its battle pays; the day of the lot pays gold.
Ptr<Sprite> WeeklyPresenter::rewardSprite(Faction faction) {
    if (faction == Faction::random) {
        return GUIConstant::SpriteGold();
    }
    // The part of the key before the first colon names the picture, so "a:b" loads "a". The first
    // item is whichever key the inventory lists first, and an empty inventory gives no sprite.
    const List<std::string> items = missionRewards(faction)->inventory.keys();
    return items.empty() ? nullptr : GUIUtils::getBundledSprite(kItemsFolder, text::split(items.front(), ':').front());
}

bool WeeklyPresenter::wasWon(Faction faction) const {
    const std::string name = enumName(faction);
    // Only the start and the end of a key are compared, so whatever stands between the prefix and
    // the faction's name is ignored, as is the value stored under it.
    return _playerState->state()->storage.keys().any(
        [&](const std::string& key) { return key.starts_with(kStoragePrefix) && key.ends_with(name); });
}

// Runs for both kinds of week, as loadWindow joins it each time. The field is emptied as the level
// listener is disposed, so a second call finds nothing to dispose.
void WeeklyPresenter::onWindowClosed() {
    if (_levelUps) {
        std::exchange(_levelUps, {})->Dispose();
    }
    // With `onNext` set, an attack hands over to it and skips the event below; an attack without a
    // handler ends like any other close.
    if (_isAttacking && onNext) {
        onNext();
        return;
    }
    _eventDispatcher->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
}

} // namespace tw
