#include "game/events/tournaments/TournamentInfoWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/log/ILog.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/parsers/TournamentBattleLog.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/events/tournaments/TournamentBattle.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

TW_ENUM_VALUES(TournamentUser::Tab, Players, Rewards, BattleLog);
TW_FIELDS(TournamentInfoWindow, _title, _durationText, _tabPanel, _usersGroup, _usersList, _userRow, _battlesGroup,
          _battlesList, _battleRow, _emptyBattles, _defendersButton, _tooltipButton);

namespace {

constexpr char LogTag[] = "TournamentInfoWindow";
// One caption for each value of `Tab`, in its order. Our texts are keyed by the window that shows them, never by a bare
// value name: a key "Players" would be shared with every other tab bar and could not read "Captains" here alone.
constexpr const char* TabLocs[] = {"pvp/tournament/tab/players", "pvp/tournament/tab/rewards",
                                   "pvp/tournament/tab/battle_log"};
// The countdown to the tournament's end has a text of its own: the building's progress text, shared elsewhere, tells
// the time to the next reward.
constexpr char ProgressLoc[] = "pvp/tournament/time_left";
constexpr char TournamentInfoTooltip[] = "tournament_info";

/// Plain numbers, unlike the preview's.
std::string weightText(const TournamentTemplate& tournament) {
    if (tournament.requirements.empty()) {
        return {};
    }
    const auto [low, high] = RequirementsHelper::totalHeroWeight(tournament.requirements);
    return high != 0 ? format("{0} - {1}", low, high) : format("{0}+", low);
}

} // namespace

void TournamentInfoWindow::whenCreated() {
    GUIDialog::whenCreated();
    _userRow->object()->setActive(false);
    _battleRow->object()->setActive(false);
    List<std::string> captions;
    for (const char* key : TabLocs) {
        captions.push_back(service<ILocalization>()->localizedOrKey(key));
    }
    _tabPanel->init(captions);
    _tabPanel->onSelected += bind(this, [this](int tab) { changeVisibleInfo(Tab(tab)); });
    _tabPanel->refresh();
    _tabPanel->setCurrent(int(Tab::Players));
    _durationText->setColor(GUIConstant::ColorAttention());
    _defendersButton->onClick += [] { DefendersScreen::open(); };
    _tooltipButton->onClick += bind(this, [this] {
        Tooltip::show(Tooltip::Settings(_tooltipButton, TournamentInfoTooltip, {}, {_weightText}), _tooltipButton);
    });
}

std::string TournamentInfoWindow::getActivityId() const {
    if (!_wrapper) {
        return {};
    }
    const Ptr<GOTournamentActive>& active = _wrapper->data ? _wrapper->data->active : nullptr;
    return format("tour_{0}_{1}", _wrapper->id, active ? active->instance_id : std::string());
}

void TournamentInfoWindow::update(const Ptr<TournamentWrapper>& wrapper) {
    _wrapper = wrapper;
    _title->setText(service<ILocalization>()->localizedOrKey(wrapper->template_->title_loc));
    _weightText = weightText(*wrapper->template_);

    const TournamentStatus status = wrapper->status;
    const bool running = status == TournamentStatus::Available || status == TournamentStatus::Active ||
                         status == TournamentStatus::PreliminaryEnd;
    _durationText->object()->setActive(running);
    if (running) {
        const std::string pattern = service<ILocalization>()->localizedOrKey(ProgressLoc);
        service<IGUITimer>()->createUpdateTimer(
            GUITimerSettings::fromStop(_durationText, wrapper->timeEnd()).apply(bind(this, [pattern](TimeSpan left) {
                return format(pattern, TimeFormatter::formatTimeLong(left));
            })));
    } else {
        service<IGUITimer>()->tryRemoveTimer(_durationText);
    }
    updateUsers();
    updateBattleLog();
}

// A tournament's group is small (its template's size), and so is the player's log of battles in it, so each entry gets
// a row of its own in a plain scrolling column instead of a recycling list over a list model: the rows, their order by
// place and their updates are the same, and recycling so few rows gains nothing.
void TournamentInfoWindow::updateUsers() {
    List<Ptr<UserWrapper>> users = _wrapper->users;
    users.sortBy([](const Ptr<UserWrapper>& user) { return user->place(); });
    while (_rows.size() < users.size()) {
        const Ref<TournamentUser> row = instantiate(_userRow, _usersList);
        row->onAttack = bind(this, [this](const std::string& userId) { onAttack(userId); });
        _rows.push_back(row);
    }
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        const Ref<TournamentUser>& row = _rows[index];
        row->object()->setActive(index < users.size());
        if (index < users.size()) {
            row->object()->setSiblingIndex(int(index) + 1);
            row->update(users[index], getActivityId());
            row->changeVisibleInfo(_tab);
        }
    }
}

void TournamentInfoWindow::updateBattleLog() {
    for (const Ref<SceneObject>& child : _battlesList->object()->children()) {
        if (child != _battleRow->object()) {
            child->destroy();
        }
    }
    const Ptr<UserWrapper> self = _wrapper->users.find([](const auto& user) { return user->isSelf; });
    if (!self || !self->user) {
        service<ILog>()->LogError(LogTag, "couldn't find player log");
        _noBattles = true;
        _emptyBattles->setActive(_tab == Tab::BattleLog);
        return;
    }
    const List<Ptr<TournamentBattleInfo>> battles =
        TournamentBattleLogParser::battle_log_parsed(self->user->battle_log);
    _noBattles = battles.empty();
    _emptyBattles->setActive(_noBattles && _tab == Tab::BattleLog);
    for (const Ptr<TournamentBattleInfo>& battle : battles) {
        if (!battle) {
            continue;
        }
        const Ptr<UserWrapper> rival =
            _wrapper->users.find([&](const Ptr<UserWrapper>& user) { return user->userId == battle->opponentId; });
        instantiate(_battleRow, _battlesList)->update(battle, getActivityId(), self, rival);
    }
}

void TournamentInfoWindow::changeVisibleInfo(Tab tab) {
    _tab = tab;
    _battlesGroup->setActive(tab == Tab::BattleLog);
    _usersGroup->setActive(tab != Tab::BattleLog);
    _emptyBattles->setActive(_noBattles && tab == Tab::BattleLog);
    for (const Ref<TournamentUser>& row : _rows) {
        if (row && row->object()->activeSelf()) {
            row->changeVisibleInfo(tab);
        }
    }
    TryReady();
}

} // namespace tw
