/*
 * Drives the league window: it requests the player's division, turns the answer into rows with
 * zone separators, and refreshes them when the division and the log have changed or an attack
 * cooldown ends. A pass starts in seasonEnd, which shows a pending season result first, then goes
 * through updDivisionInfo to the model and comes back in updateClanList. The two update flags
 * decide whether a change may start such a pass. Season warnings and war declarations run beside
 * this path, and shutdown cuts the subscriptions that would start new work after closing.
 */
#include "game/clan/war/LeaguePresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/log/IClanLogModel.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/clan/war/league/ClanWarStartWindow.h"
#include "game/clan/war/league/LeagueWindow.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

constexpr char kWarningTitle[] = "dialog/message/title/attention";
constexpr char kStartWarning[] = "clans/league/season_warning_1";
constexpr char kStopWarning[] = "clans/league/season_warning_2";
constexpr char kOwnClanAtWar[] = "dialog/message/description/your_clan_under_attack";
constexpr char kTargetAtWar[] = "dialog/message/description/target_in_war";
// Key under which a clan's own row holds the cooldown that clanWarStart looks up.
constexpr char kBornCooldown[] = "war_born";

/// Holds the one subscription to a declaration's refusal, which outlives every window.
struct DeclarationErrors : Object {};

// The owner is a static that lives as long as the process, so a subscription bound to it is not
// dropped with a window or a presenter. It also serves as the handle for removing the previous
// subscription before a new one is added.
const Ptr<DeclarationErrors>& declarationErrors() {
    static const Ptr<DeclarationErrors> owner = make<DeclarationErrors>();
    return owner;
}

// Shown once in the life of the process.
bool seasonStartWarningShown = false;
bool seasonStopWarningShown = false;

// Such a row carries no clan, so code that walks the list must test clanInfo before reading it.
// DivisionElement localizes the key when it draws the row.
Ptr<GOClanMeta> separator(const std::string& key) {
    const auto row = make<GOClanMeta>();
    row->separatorStr = key;
    return row;
}

// The counts come from the division's meta and the rows from its table; a row short must not throw.
int clampedIndex(std::ptrdiff_t index, const List<Ptr<GOClanMeta>>& rows) {
    // An index of 12 in a list of 8 rows becomes 8, which appends the separator; a negative one
    // becomes 0.
    return static_cast<int>(std::clamp<std::ptrdiff_t>(index, 0, rows.count()));
}

} // namespace

LeaguePresenter::LeaguePresenter(Ptr<IGUIManager> guiManager, Ptr<ILeagueModel> leagueModel,
                                 Ptr<IClanLogModel> logModel)
    : _guiManager(std::move(guiManager)), _leagueModel(std::move(leagueModel)), _logModel(std::move(logModel)) {
    showLeague();
}

// Subscribes before seasonEnd starts the first request. The loading sign set here stays until
// updateClanList receives the rows.
void LeaguePresenter::showLeague() {
    _leagueWindow = _guiManager->loadWindow<LeagueWindow>();
    _leagueWindow->show();
    _leagueWindow->onClanWarClick += bind(this, &LeaguePresenter::clanWarStart);
    _leagueWindow->onClosing += bind(this, &LeaguePresenter::shutdown);
    _leagueWindow->onShow += bind(this, &LeaguePresenter::checkClanAndQuit);
    _leagueModel->onDivisionUpdate += bind(this, &LeaguePresenter::updateLeagueInfo);
    _logModel->onClanLogUpdate += bind(this, &LeaguePresenter::updateLogInfo);
    _leagueWindow->onReshuffleStart += bind(this, &LeaguePresenter::clearParamsUpdate);
    _leagueWindow->setLoadingActive(true);
    seasonEnd();
}

// With a result to show, the division is requested when that window closes; otherwise at once.
void LeaguePresenter::seasonEnd() {
    if (!checkWinMsgWindow(bind(this, &LeaguePresenter::updDivisionInfo))) {
        updDivisionInfo();
    }
}

// Returns true if a result window was opened, in which case onClose runs when it closes. On false
// onClose is not called, and the caller has to go on by itself.
bool LeaguePresenter::checkWinMsgWindow(Action<> onClose) {
    // Taken as a copy, so the place and points remain usable after the result is marked as seen
    // below.
    const LeagueStash stash = _leagueModel->getLastLeagueStash();
    // Places count from 1; anything lower means there is no result to show.
    if (stash.place < 1) {
        return false;
    }
    _leagueModel->seenLastLeagueStash();
    _notifications->removeNotifications(NotificationType::ClanLeagueEndSeason);
    const Ref<SeasonEndWindow> window = _guiManager->loadWindow<SeasonEndWindow>();
    window->show();
    const auto reward = make<RecompenseHelper>();
    reward->clan_points = stash.clanPoints;
    window->init(stash.place, reward);
    window->onClosing += [onClose](const Ref<IGUIDialog>&) { onClose.callIfSet(); };
    return true;
}

void LeaguePresenter::updDivisionInfo() {
    checkSeasonWarnings();
    // Removing before adding keeps a single subscription when a refresh starts before the previous
    // answer has come; otherwise one answer would fill the list twice. The subscription precedes
    // the request so that an immediate answer is not missed.
    _leagueModel->onClanInfoLeagueReceived -= bind(this, &LeaguePresenter::updateClanList);
    _leagueModel->onClanInfoLeagueReceived += bind(this, &LeaguePresenter::updateClanList);
    _leagueModel->getDivisionInfo();
}

// After the stop date only the stop warning may show.
void LeaguePresenter::checkSeasonWarnings() {
    const Ptr<LeagueMessage> message = ClanGOHelper::playerClanData()->league->message;
    if (!message || (message->start.empty() && message->stop.empty())) {
        return;
    }
    // The check returns true for a passed stop date even if its warning was shown earlier, so the
    // start warning stays suppressed from then on.
    if (!checkSeasonWarning(message->stop, seasonStopWarningShown, kStopWarning)) {
        checkSeasonWarning(message->start, seasonStartWarningShown, kStartWarning);
    }
}

// The catalogue writes the season's dates as the server writes all its times; a date in another form reads as none,
// rather than as whatever a lenient parser and the device's culture would make of it.
bool LeaguePresenter::checkSeasonWarning(const std::string& date, bool& shown, const std::string& descriptionLocale) {
    const std::optional<DateTime> when = DateTime::tryParse(date, ClanGOHelper::TimePattern);
    if (!when || when->unixSeconds() >= _serverTime->nowTimestamp()) {
        return false;
    }
    // The flag is set in the same step as it is read, so a second check, for instance from the
    // window's onShow, opens nothing.
    if (!std::exchange(shown, true)) {
        MessageBoxWindow::Params warning;
        warning.titleLocale = kWarningTitle;
        warning.descriptionLocale = descriptionLocale;
        SimpleWarningWindow::show(warning, {});
    }
    return true;
}

// Indexes are counted in clans and shifted by the separators already inserted. With promotion 3,
// demotion 2 and 10 clans in a division of 10, the separators go to 0, to 3 + 1 = 4 and to 8 + 2 =
// 10, which leaves the last two clans below the third one.
List<Ptr<GOClanMeta>> LeaguePresenter::withSeparators(List<Ptr<GOClanMeta>> clans, const ILeagueModel& league) {
    const int promotion = league.promotion();
    const int demotion = league.demotion();
    const int count = league.clanCount();
    const int size = ClanGOHelper::playerClanData()->league->size;
    int inserted = 0;
    if (promotion >= 1) {
        // In the entry league the top zone carries the preseason heading instead of the promotion
        // one.
        const bool isEntryLeague = league.myLeague() == ClanGOHelper::playerClanData()->league->default_;
        clans.insertAt(0, separator(isEntryLeague ? PreseasonSeparator : PromoteSeparator));
        inserted = 1;
    }
    // Skipped when the zone of promotion already takes in all the clans.
    if (count - promotion >= 1) {
        clans.insertAt(clampedIndex(promotion + inserted, clans), separator(StaySeparator));
        ++inserted;
    }
    // The zone of demotion is counted from the division's nominal size, however many clans it holds.
    if (demotion > 0 && count - (size - demotion) >= 1) {
        clans.insertAt(clampedIndex(size - demotion + inserted, clans), separator(DemoteSeparator));
    }
    return clans;
}

void LeaguePresenter::updateClanList(const List<Ptr<GOClanMeta>>& clans) {
    if (!_leagueWindow) {
        return;
    }
    _leagueWindow->clearLadderDataSource();
    // One answer per request: the next updDivisionInfo subscribes again.
    _leagueModel->onClanInfoLeagueReceived -= bind(this, &LeaguePresenter::updateClanList);
    _leagueWindow->setLoadingActive(false);

    const int changeLeague = _leagueModel->changeLeague();
    // After a change of league the ribbon starts from the league the player has left, so that the
    // animation can lead to the new one.
    const std::string& shown = changeLeague != 0 ? _leagueModel->lastLeague() : _leagueModel->myLeague();
    const List<Ptr<LeagueRibbonInfo>>& order = _leagueModel->leagueOrder();
    const int current = order.findIndex([&](const auto& league) { return league->id == shown; });
    // The first fill passes the initial value of _isInitUpdate and later ones pass false, which
    // makes the window reset its animator's reshuffling parameters.
    _leagueWindow->initStartLeague(current, changeLeague, order, std::exchange(_isInitUpdate, false));
    _leagueWindow->setTimer(_leagueModel->seasonEnd());

    // Kept because clanWarStart later looks up both the target and the player's own clan in these
    // rows.
    _clanList = withSeparators(clans, *_leagueModel);
    _leagueWindow->setLadderDataSource(_clanList);
    scheduleUpdateTask(_clanList);
}

// An ended attack cooldown makes a clan attackable again.
void LeaguePresenter::scheduleUpdateTask(const List<Ptr<GOClanMeta>>& clans) {
    if (_updateTask) {
        _scheduler->remove(std::exchange(_updateTask, nullptr));
    }
    std::optional<std::int64_t> earliest;
    for (const Ptr<GOClanMeta>& row : clans) {
        if (row->clanWarState == ClanWarState::available_in_cooldown) {
            earliest = std::min(earliest.value_or(row->curentCooldown), row->curentCooldown);
        }
    }
    if (!earliest) {
        return;
    }
    // Timestamps are in seconds. A cooldown ending at 1000 seen at 940 gives 60 seconds, scheduled
    // as 60000; one that has already ended gives 1 second, so the delay is never zero or negative.
    const std::int64_t delay = std::max<std::int64_t>(*earliest - _serverTime->nowTimestamp(), 1);
    _updateTask = _scheduler->schedule(delay * 1000, bind(this, [this] {
                                           // Forgotten before the refresh, since the task has
                                           // already run and must not be removed later as if it
                                           // were pending.
                                           _updateTask = nullptr;
                                           updateLeagueInfo();
                                       }));
}

void LeaguePresenter::updateLeagueInfo() {
    _divisionUpdate = true;
    refreshIfBothChanged();
}

void LeaguePresenter::updateLogInfo() {
    _logUpdate = true;
    refreshIfBothChanged();
}

// After a season's turn the window waits for both a new division and a new log.
void LeaguePresenter::clearParamsUpdate() {
    _divisionUpdate = false;
    _logUpdate = false;
}

// The flags are not lowered by a refresh. Once both are up, either update alone starts another
// pass, until clearParamsUpdate lowers them at the next reshuffle.
void LeaguePresenter::refreshIfBothChanged() {
    if (_divisionUpdate && _logUpdate) {
        seasonEnd();
    }
}

// The target is remembered by its id, so the declaration does not depend on the row that was
// tapped, which a refresh may replace. Closing the window counts as a division update, whether or
// not a war was declared.
void LeaguePresenter::clanWarStart(const Ptr<GOClanMeta>& clanData) {
    const Ref<ClanWarStartWindow> window = _guiManager->loadWindow<ClanWarStartWindow>();
    const std::string targetId = clanData->clanInfo ? clanData->clanInfo->id : std::string();
    window->onClanWarStart += bind(this, [this, targetId](int time) {
        // The owner is shared by all declarations, so its earlier subscription is removed first;
        // otherwise one refusal would show a message for each declaration made before.
        _leagueModel->onWarInitError.removeAll(declarationErrors().get());
        _leagueModel->onWarInitError += bind(declarationErrors(), [] { warInitError(); });
        _leagueModel->clanWarInit(targetId, time);
    });
    window->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { updateLeagueInfo(); });

    const auto same = [](const std::string& id) {
        // Separator rows have no clanInfo, hence the test before the id is compared.
        return [id](const Ptr<GOClanMeta>& row) { return row->clanInfo && row->clanInfo->id == id; };
    };
    const Ptr<GOClanMeta> target = _clanList.find(same(targetId));
    const Ptr<GOClan> own = ClanGOHelper::playerClan();
    const Ptr<GOClanMeta> ownRow = _clanList.find(same(own->id));
    // Stays null when the player's clan is not among the rows, and then no born cooldown is
    // reported to the window.
    const Ptr<CooldownData> born = ownRow ? ownRow->cooldowns.get(kBornCooldown) : nullptr;
    const bool isPreventBornCooldown = born && born->expired_at > 0 && born->expired_at > _serverTime->nowTimestamp();
    // Stash and score fall back to 0 when the own clan or the target has no such data, so the
    // window opens all the same.
    window->init(ClanGOHelper::playerClanData()->war, own->stash ? own->stash->value : 0,
                 target && target->clanInfo ? target->clanInfo->stash : 0, own->info ? own->info->score : 0,
                 target && target->clanInfo ? target->clanInfo->score : 0, isPreventBornCooldown);
    window->show();
}

// The reason is worked out when the refusal arrives: if the player's clan is at war by then, that
// is the message, otherwise the target is taken to be at war.
void LeaguePresenter::warInitError() {
    MessageBoxWindow::showError(ClanGOHelper::isClanInWar() ? kOwnClanAtWar : kTargetAtWar);
}

// Runs when the window reports being shown. A player who is no longer in a clan has no division to
// look at, so the window closes; the season warnings are checked for members only.
void LeaguePresenter::checkClanAndQuit() {
    if (!_leagueWindow) {
        return;
    }
    if (!ClanGOHelper::isPlayerInClan()) {
        _leagueWindow->close(true, true);
    } else {
        checkSeasonWarnings();
    }
}

// A declaration's error may still come after the window has closed, and is shown then.
void LeaguePresenter::shutdown() {
    _leagueWindow->onClanWarClick.removeAll(this);
    _leagueModel->onDivisionUpdate.removeAll(this);
    _leagueModel->onClanInfoLeagueReceived.removeAll(this);
    _logModel->onClanLogUpdate.removeAll(this);
    // A task left pending would call updateLeagueInfo after the closing and could start a new
    // request.
    if (_updateTask) {
        _scheduler->remove(std::exchange(_updateTask, nullptr));
    }
}

} // namespace tw
