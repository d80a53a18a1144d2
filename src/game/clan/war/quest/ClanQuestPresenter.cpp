/*
 * Keeps the clan quest window in step with the clan's quest event, from opening to claim to
 * closing. init loads the window and hooks its events; update finds the quest, makes the stage
 * bars on its first successful run and requests the members' data; updateView then draws the state
 * from _clanEvent. The ranking rows built there stay in _memberList, so that loadMembers can fill
 * in the members' data when it arrives, without a new list. A claim blocks input under
 * BlockSender::ClanEvent, and releaseInput, reached from several paths, lifts that block.
 */
#include "game/clan/war/ClanQuestPresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClanModel.h"
#include "game/clan/events/ClanEventWrapper.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/clan/war/quest/ClanQuestWindow.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {
namespace {

using State = ClanEventWrapper::ClanEventState;

// The name under which claimEventReward is asked for this event's reward.
constexpr char kQuestClaim[] = "quest";
constexpr char LogTag[] = "ClanQuestPresenter";
// The cells of a stage's row.
constexpr int kGoal = 0;
// Column 1 of a row is not read here. The value in this column is cumulative, so a single stage's
// reward is the difference between two neighbouring rows.
constexpr int kStageReward = 2;

} // namespace

ClanQuestPresenter::ClanQuestPresenter(Ptr<IGUIManager> guiManager, Ptr<IClanModel> clanModel,
                                       Ptr<IClanEventsModel> clanEventsModel, Ptr<IHomeThreadHelper> homeThread,
                                       Ptr<IGameEffects> gameEffects)
    : _guiManager(std::move(guiManager)),
      _clanModel(std::move(clanModel)),
      _clanEventsModel(std::move(clanEventsModel)),
      _homeThread(std::move(homeThread)),
      _gameEffects(std::move(gameEffects)) {}

// Without a quest the player gets a message and nothing is loaded or subscribed. Otherwise the
// first update is called by hand, so the window's first contents do not wait for a change of the
// clan's events; later changes arrive through the subscription that onClosing removes.
void ClanQuestPresenter::init() {
    if (!ClanEventWrapper::getClanEventByType(ClanEventType::quest)) {
        MessageBoxWindow::showMessage(ClanEventNotFound);
        return;
    }
    _view = _guiManager->loadWindow<ClanQuestWindow>();
    _view->onClaim += bind(this, &ClanQuestPresenter::claim);
    _view->onClosing += bind(this, &ClanQuestPresenter::onClosing);
    update();
    _clanEventsModel->onClanEventsUpdate += bind(this, &ClanQuestPresenter::update);
    _view->show();
}

// Runs at opening and again at each change of the clan's events, so its steps must bear repeating:
// the picture is set only for a new ident, the bars are made once, and the load handler is held
// once.
void ClanQuestPresenter::update() {
    const Ptr<ClanEventWrapper> quest = ClanEventWrapper::getClanEventByType(ClanEventType::quest);
    if (!quest || !_view) {
        // Nothing more will come from this window to release a claim's block.
        releaseInput();
        return;
    }
    // The comparison has to come before _eventId takes the new ident, or the picture would never
    // be set.
    if (quest->ident != _eventId) {
        _view->setQuestImage(quest->ident);
    }
    _eventId = quest->ident;
    _clanEvent = quest;
    // The optional tells "not made yet" from "made, but none needed", so a quest with a single row
    // does not come back here at every update.
    if (!_parts) {
        _parts.emplace();
        // Rows are the borders between stages, so there is one bar fewer than rows: four rows give
        // three bars, 0 to 1, 1 to 2 and 2 to 3.
        const int rows = quest->eventTemplate->getCurrentRanges(service<ILeagueModel>()->myLeague()).count();
        for (int bar = 0; bar + 1 < rows; ++bar) {
            _parts->push_back(_view->dupeProgressPart());
        }
    }
    // Another update may come before the members have loaded. Removing the handler before adding
    // it keeps one subscription, so loadMembers does not run twice for one load.
    _clanModel->onUsersInfoLoad -= bind(this, &ClanQuestPresenter::loadMembers);
    _clanModel->onUsersInfoLoad += bind(this, &ClanQuestPresenter::loadMembers);
    _clanModel->loadClanMembers(ClanGOHelper::playerClan()->members);
    _homeThread->execute(bind(this, &ClanQuestPresenter::updateView));
}

// Checks the window and the event again, because it is handed to the home thread helper rather
// than called directly from update.
void ClanQuestPresenter::updateView() {
    if (!_view || !_clanEvent) {
        return;
    }
    const ClanEventWrapper& quest = *_clanEvent;
    const State state = quest.state();
    const bool finished = state == State::finished;
    // A finished quest counts as won once at least one stage was reached. At stage 0 it is
    // finished but lost, which selects the warning colours and the continue button.
    const bool won = finished && quest.getStageId() > 0;
    _view->changeLoading(false);
    _view->layoutParts();
    // The quest was found by its template, which `getClanEventByType` requires; only the client block may be absent,
    // and then the window goes on without the title, the description and the unit of the points.
    if (const Ptr<ClanEventTemplateClient>& client = quest.eventTemplate->client) {
        _view->setData(client->title, client->description, client->goal_title);
    } else if (!std::exchange(_reportedNoClient, true)) {
        // The flag is raised inside the condition, so a presenter logs this once, however often
        // the window is refreshed.
        service<ILog>()->LogErrorFormat(LogTag, "clan quest '{0}' has no client block in the clan events catalogue",
                                        quest.ident);
    }
    // The window names the stage being worked on, one past the stage reached, but never one beyond
    // the last bar. With three bars, stage id 1 shows 2, while stage id 3 would give 4 and is held
    // at 3.
    int stage = quest.getStageId() + 1;
    if (!_parts->empty()) {
        stage = std::min(stage, static_cast<int>(_parts->count()));
    }
    // Stays 0 unless the quest is activated, and 0 hides the timer. In a state that is neither
    // activated nor finished, the rewards, bars and progress are left as they were.
    std::int64_t timer = 0;
    const int value = quest.eventData ? quest.eventData->value : 0;
    if (state == State::activated) {
        _view->setRewards(quest.getCurrentStageReward(), quest.getMyAdditionalReward(), false);
        createParts(std::nullopt);
        _view->setProgress(value, quest.getStageGoal(), quest.getPlayerValue(), stage);
        timer = quest.getRemainDuration();
    } else if (finished) {
        // Once finished, the second reward is the clan points shared out to the player instead of
        // the additional reward shown while the quest runs.
        _view->setRewards(quest.getCurrentStageReward(), quest.sharedClanPoints(), true);
        createParts(won);
        _view->setProgress(value, quest.getStageGoal(), quest.getPlayerValue(), stage);
    }
    _view->setTimer(timer);
    _memberList = buildMembers(quest);
    _view->setMembers(_memberList);
    _view->setBackColor(won        ? GUIConstant::ColorAction()
                        : finished ? GUIConstant::ColorWarning()
                                   : GUIConstant::ColorInfo());
    releaseInput();
    _view->updateButtons(won, finished && !won);
    _view->updateImagePosition(!finished);
}

// The clan's value is split into the others' points and the player's, filled into the bars in that order.
void ClanQuestPresenter::createParts(std::optional<bool> isWin) {
    // With goals 0, 100 and 300, others at 120 and the player at 50, the first bar takes 100 of
    // the others' points and is full. The second spans 200: it takes their last 20, then the
    // player's 50, and at 70 of 200 still shows its reward.
    const ClanEventWrapper& quest = *_clanEvent;
    const ClanEventRanges& rows = quest.eventTemplate->getCurrentRanges(service<ILeagueModel>()->myLeague());
    int mine = quest.getPlayerValue();
    int others = (quest.eventData ? quest.eventData->value : 0) - mine;
    const Color main = !isWin   ? GUIConstant::ColorInfoProgress
                       : *isWin ? GUIConstant::ColorActionProgress
                                : GUIConstant::ColorWarningProgress;
    const Color additional = !isWin   ? GUIConstant::ColorInfoAdditional
                             : *isWin ? GUIConstant::ColorAction()
                                      : GUIConstant::ColorWarning();
    // Bounded by the bars as well as the rows, since the bars were made at the first update and
    // the rows are looked up again for the league of the moment.
    for (std::ptrdiff_t bar = 0; bar < _parts->count() && bar + 1 < rows.count(); ++bar) {
        const int span = rows[bar + 1][kGoal].asInt() - rows[bar][kGoal].asInt();
        int filled = 0;
        int added = 0;
        if (others < 1) {
            added = std::min(span, mine);
            mine -= added;
        } else {
            filled = std::min(span, others);
            others -= filled;
            if (others < 1) {
                added = std::min(span - filled, mine);
                mine -= added;
            }
        }
        const Ref<ClanQuestProgressPart>& part = (*_parts)[bar];
        // An unfilled bar shows what its own stage adds: cumulative rewards of 10 and 25 give 15.
        // A full bar is passed no reward, which makes it show its mark.
        if (filled + added < span) {
            part->setProgress(span, filled, added,
                              rows[bar + 1][kStageReward].asInt() - rows[bar][kStageReward].asInt());
        } else {
            part->setProgress(span, filled, added);
        }
        part->setProgressColor(main, additional);
    }
}

List<Ptr<EventMemberInfo>> ClanQuestPresenter::buildMembers(const ClanEventWrapper& quest) {
    const std::string me = service<IPlayerState>()->id();
    // The player's shared points are used only when the finished event really carries a share; in
    // other cases his row, like the others' rows, shows the additional reward.
    const bool finishedWithShare = quest.state() == State::finished && quest.eventData && quest.eventData->rewards &&
                                   quest.eventData->rewards->shared;
    const Ptr<ClanEventTemplateClient>& client = quest.eventTemplate->client;
    List<Ptr<EventMemberInfo>> members = eventMemberRows(quest.eventData, client ? client->goal_title : std::string());
    for (const Ptr<EventMemberInfo>& info : members) {
        info->reward = info->userId == me && finishedWithShare ? quest.sharedClanPoints()
                                                               : quest.getAdditionalReward(info->userId);
    }
    // Sorting also hands out the places, so it must run before the rows reach the window.
    sortEventMembers(members);
    return members;
}

void ClanQuestPresenter::loadMembers() {
    // Serves one load only; the next update subscribes again. The rows already in _memberList are
    // changed in place, so places and rewards stay as they were built.
    _clanModel->onUsersInfoLoad -= bind(this, &ClanQuestPresenter::loadMembers);
    attachLoadedMembers(_memberList, _clanModel->getLoadClanMembers(ClanGOHelper::playerClan()->members));
}

// The change of the clan's events releases the block; so does a refused or lost claim.
void ClanQuestPresenter::claim() {
    _gameEffects->blockInput(false, true, BlockSender::ClanEvent);
    _clanEventsModel->claimEventReward(kQuestClaim, bind(this, &ClanQuestPresenter::releaseInput));
}

void ClanQuestPresenter::releaseInput() {
    _gameEffects->unblockInput(BlockSender::ClanEvent);
}

void ClanQuestPresenter::onClosing() {
    _clanEventsModel->onClanEventsUpdate -= bind(this, &ClanQuestPresenter::update);
}

} // namespace tw
