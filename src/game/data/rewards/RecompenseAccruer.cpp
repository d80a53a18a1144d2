#include "game/data/rewards/RecompenseAccruer.h"

#include "base/Fields.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/rewards/BoosterOpener.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/ListMonitor.h"
#include "game/gui/core/IGameEffects.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/models/RMPath.h"

namespace tw {
namespace {

using Boosters = BoosterOpener::Boosters;

constexpr char BoosterInventoryPath[] = "inventory.by_type.booster";
constexpr char AccountedLevelFile[] = "level_accounted.json";

/// Which level of which player the level-ups have reached on this device.
struct AccountedLevel : Record {
    std::string user;
    int level = 0;
    TW_RECORD(AccountedLevel);
};

IRecompenseAccruer::OnDiffAndHandle ignoringDiff(IRecompenseAccruer::OnHandle onDone) {
    return [onDone](const Json&, const Ptr<RecompenseHandle>& handle) { onDone(handle); };
}

void releaseRewards(const Boosters& boosters) {
    for (const Ptr<BoosterWrapper>& booster : boosters) {
        if (booster->handle) {
            booster->handle->Dispose();
        }
    }
}

/// The boosters that a diff adds, as many as it adds. A count that it sets names no booster received, whatever the
/// count: a server may tell the count it holds after an opening, and a booster read from it would be waited for on
/// the booster screen, which would never come.
StringMap<int> addedBoosters(const Json& user) {
    StringMap<int> added;
    ObjectUtils::forAllByPath(
        user,
        [&added](const Json& boosters) {
            for (const auto& [key, count] : boosters.members()) {
                if (MergeObject::getMergeCommand(key) == MergeCommand::Add && count.isInt() && count.asInt() > 0) {
                    added.set(std::string(MergeObject::getFieldName(key)), count.asInt());
                }
            }
        },
        BoosterInventoryPath);
    return added;
}

} // namespace

TW_FIELDS(AccountedLevel, user, level);

RecompenseAccruer::RecompenseAccruer(Ptr<ILog> log, Ptr<IQuestsModel> questsModel, Ptr<IServer> server,
                                     Ptr<IEventDispatcher> eventDispatcher, Ptr<IClientWithUI> clientWithUI,
                                     Ptr<IGameEffects> gameEffects, Ptr<IPlayerState> playerState,
                                     const Ptr<ISimpleLibrary<RegionTemplate>>& regionLibrary)
    : ServerModel(std::move(log), std::move(server)),
      _questsModel(std::move(questsModel)),
      _eventDispatcher(std::move(eventDispatcher)),
      _clientWithUI(std::move(clientWithUI)),
      _gameEffects(std::move(gameEffects)),
      _playerState(std::move(playerState)),
      _messageHandlers(make<ListMonitor>(_log, bindWeak(this, &RecompenseAccruer::onHandleRemoved))),
      _levelUpHandlers(make<ListMonitor>(_log, bindWeak(this, &RecompenseAccruer::onHandleRemoved))),
      _boosterOpener(IoCHelper::instantiate<BoosterOpener>()) {
    for (const std::string& regionId : regionLibrary->keys()) {
        // A region without a completing quest has nothing to wait for; an empty id must not match an empty key.
        if (std::string quest = regionLibrary->itemById(regionId)->complete_quest; !quest.empty())
            _regionCompletionQuests.push_back(std::move(quest));
    }
    _server->onDispatched += bindWeak(this, &RecompenseAccruer::onServerMessageDispatched);
    handleMessage<&RecompenseAccruer::levelUpReceiver>("level_up");
    stateChangeTrack(RMPath::QuestCurrent, bindWeak(this, &RecompenseAccruer::onCurrentQuestsChanged));
    stateChangeTrack(BoosterInventoryPath, bindWeak(this, &RecompenseAccruer::onBoosterInventoryAfter));
    onCurrentQuestsChanged("", ObjectUtils::firstByPath(_playerState->stateRaw(), RMPath::QuestCurrent));
}

void RecompenseAccruer::Dispose() {
    _server->onDispatched.removeAll(this);
    ServerModel::Dispose();
}

bool RecompenseAccruer::hasFlag(GlobalFlags flag) const {
    return GOPlayerExtension::getGlobalFlag(_playerState->state(), flag);
}

// Requests

void RecompenseAccruer::sendWithDeferredAccrue(const SMBase& message, OnHandle onDone, OnError onError,
                                               bool filterResponse) {
    sendWithDeferredAccrue(message, ignoringDiff(std::move(onDone)), std::move(onError), filterResponse);
}

void RecompenseAccruer::sendWithDeferredAccrue(const SMBase& message, OnDiffAndHandle onDone, OnError onError,
                                               bool filterResponse) {
    const UserDiffReceiver onDiff = bind(this, [this, onDone](const std::string&, const Json& user) {
        const Ptr<RecompenseHandle> handle = makeHandle(user);
        const auto onOpened = [this, onDone, user, handle](const Boosters& boosters) {
            _boosterHandlers = boosters;
            _log->LogFormat(LogTag, "handle is ready with '{1}' boosters found and rewards: {0}", *handle->recompense,
                            boosters.count());
            onDone(user, handle);
        };
        _boosterOpener->processBoosters(addedBoosters(user), true, bindWeak(this, onOpened));
    });
    _clientWithUI->sendWithUIBlock(message, onDiff, beginRequest(message, std::move(onError)), filterResponse);
}

void RecompenseAccruer::sendWithDeferredSilenced(const SMBase& message, OnHandle onDone, OnError onError,
                                                 bool filterResponse) {
    sendWithDeferredSilenced(message, ignoringDiff(std::move(onDone)), beginRequest(message, std::move(onError)),
                             filterResponse);
}

void RecompenseAccruer::sendWithDeferredSilenced(const SMBase& message, OnDiffAndHandle onDone, OnError onError,
                                                 bool filterResponse) {
    const UserDiffReceiver onDiff =
        bind(this, [this, onDone](const std::string&, const Json& user) { onDone(user, makeHandle(user)); });
    _server->sendMessage(message, onDiff, std::move(onError), filterResponse);
}

/// Gives the request's error callback, which also lifts the booster screen's input block.
RecompenseAccruer::OnError RecompenseAccruer::beginRequest(const SMBase& message, OnError onError) {
    _log->LogFormat(LogTag, "handle asked for '{0}'", message.name);
    return bind(this, [this, onError](const std::string& error) {
        onError.callIfSet(error);
        _gameEffects->unblockInput(BlockSender::BoosterScreen);
    });
}

// Handles

/// A reward that cannot be read is simply not held back: the feature that waits for its handle must go on.
Ptr<RecompenseHelper> RecompenseAccruer::rewardOf(const Json& user) const {
    try {
        if (const Ptr<RecompenseHelper> reward = ServerMessageUtility::rewardFromUser(user)) {
            return reward;
        }
    } catch (const Error& error) {
        _log->LogError(LogTag, error.what());
    }
    return make<RecompenseHelper>();
}

Ptr<RecompenseHandle> RecompenseAccruer::makeHandle(const Json& user) {
    const auto handle = make<RecompenseHandle>(_messageHandlers, rewardOf(user));
    if (RecompenseHelperInfo::getInfo(handle->recompense).hasClaimable) {
        _messageHandlers->Add(handle);
        // At once rather than at the end of the dispatch: a window that the request's callback opens must already
        // show the wealth without the reward it is about to show.
        refreshTotalPending();
    }
    return handle;
}

void RecompenseAccruer::levelUpReceiver(const Json& message) {
    const int level = _playerState->state()->level;
    const bool hide = hasFlag(GlobalFlags::skip_tutorial_hide_staff);
    _log->LogFormat(LogTag, "level received '{0}' and {1}", level, hide ? "disposed" : "enqueued");
    if (hide) {
        accountFor(level);
    } else {
        _levelUpHandlers->Add(
            make<LevelUpHandle>(_levelUpHandlers, level, rewardOf(ServerMessageUtility::getUserFromEvent(message))));
        refreshTotalPending();
    }
    onLevelUp();
    _eventDispatcher->executeEvent(GlobalEventsName::LevelUp, level);
}

void RecompenseAccruer::catchUpLevel() {
    if (!_playerState->inited() || _server->userId().empty())
        return;
    const int level = _playerState->state()->level;
    const std::optional<int> accounted = accountedLevel();
    if (!accounted) {
        // A player new to this device has seen the level-ups up to now elsewhere.
        accountFor(level);
        return;
    }
    const bool isPending =
        levelUpHandlers().any([&](const Ptr<LevelUpHandle>& handle) { return handle->playerLevelReceived >= level; });
    if (level <= *accounted || isPending)
        return;
    if (hasFlag(GlobalFlags::skip_tutorial_hide_staff)) {
        accountFor(level);
        return;
    }
    _log->LogFormat(LogTag, "level {0} learnt without a level-up message, after {1}: enqueued", level, *accounted);
    // Its reward is in the document already: nothing is held back from the shown wealth.
    _levelUpHandlers->Add(make<LevelUpHandle>(_levelUpHandlers, level, make<RecompenseHelper>()));
}

void RecompenseAccruer::levelShown(int level) {
    if (level > accountedLevel().value_or(0))
        accountFor(level);
}

std::optional<int> RecompenseAccruer::accountedLevel() const {
    const Ptr<AccountedLevel> saved = service<IGameModel>()->localLoad<AccountedLevel>(AccountedLevelFile);
    return saved && saved->user == _server->userId() ? std::optional(saved->level) : std::nullopt;
}

void RecompenseAccruer::accountFor(int level) {
    const auto saved = make<AccountedLevel>();
    saved->user = _server->userId();
    saved->level = level;
    service<IGameModel>()->localSave(saved, AccountedLevelFile);
}

List<Ptr<LevelUpHandle>> RecompenseAccruer::levelUpHandlers() const {
    auto handles =
        _levelUpHandlers->handles().map([](const ListMonitor::Handle& handle) { return handle.as<LevelUpHandle>(); });
    handles.sortBy([](const Ptr<LevelUpHandle>& handle) { return handle->playerLevelReceived; });
    return handles;
}

void RecompenseAccruer::onHandleRemoved(const Ptr<IRecompenseHandle>& handle) {
    refreshTotalPending();
    if (_shownBefore) {
        // In the middle of a reply the bars still show what they showed before it.
        reportChange(*std::exchange(_shownBefore, shownWithout(_totalPending)));
    } else {
        reportChange(shownWithout(_totalPending + handle->recompense));
    }
}

// Shown values

void RecompenseAccruer::refreshTotalPending() {
    _totalPending = make<RecompenseHelper>();
    for (const Ptr<ListMonitor>& monitor : {_messageHandlers, _levelUpHandlers}) {
        for (const ListMonitor::Handle& handle : monitor->handles()) {
            _totalPending = _totalPending + handle->recompense;
        }
    }
}

RecompenseAccruer::Shown RecompenseAccruer::shownWithout(const Ptr<RecompenseHelper>& pending) const {
    const Ptr<GOPlayer> player = _playerState->state();
    return {GOPlayerExtension::minus(player->wealth, pending), player->exp - pending->exp};
}

void RecompenseAccruer::reportChange(const Shown& before) {
    const Shown after = shownWithout(_totalPending);
    if (!PlayerWealth::equal(before.wealth, after.wealth)) {
        onRecompenseChanged(before.wealth, after.wealth);
    }
    if (before.exp != after.exp) {
        onExperienceChanged(before.exp, after.exp);
    }
}

// Not a tracker, because those see only objects and the experience is a number.
void RecompenseAccruer::onBeforeServerData(const std::string& command, const Json& serverEvent) {
    const Json user = ServerMessageUtility::getUserFromEvent(serverEvent);
    for (const char* path : {RMPath::Experience, RMPath::Wealth}) {
        if (!_shownBefore && !ObjectUtils::getDictionaryField(user, path).isNull()) {
            _shownBefore = shownWithout(_totalPending);
        }
    }
    ServerModel::onBeforeServerData(command, serverEvent);
}

void RecompenseAccruer::onServerMessageDispatched() {
    processNewBoosters();
    _boosterOpener->onMessageDispatched();
    checkExpAndWealthChanged();
}

void RecompenseAccruer::checkExpAndWealthChanged() {
    if (const std::optional<Shown> before = std::exchange(_shownBefore, std::nullopt)) {
        refreshTotalPending();
        reportChange(*before);
    }
}

// Regions

// Every finished region of the map is queued, not only the first: the region-complete window walks the whole queue, and
// a second region finished by the same reply (or found at start) would otherwise wait for some unrelated later change
// of its quest. The event is still raised once.
void RecompenseAccruer::onCurrentQuestsChanged(const std::string&, const Json& quests) {
    bool enqueued = false;
    for (const JsonMember& member : quests.members()) {
        const std::string id(MergeObject::getFieldName(member.key));
        const auto isSameQuest = [&](const Ptr<QuestWrapper>& queued) {
            return queued->template_ && queued->template_->id == id;
        };
        if (MergeObject::getMergeCommand(member.key) == MergeCommand::Remove || !_regionCompletionQuests.contains(id) ||
            _regionCompletionHandlers.any(isSameQuest)) {
            continue;
        }
        const Ptr<QuestWrapper> quest = _questsModel->wrapQuest(id);
        if (quest && quest->isFinished()) {
            _regionCompletionHandlers.push_back(quest);
            _log->LogFormat(LogTag, "region completion quest '{0}' enqueued", id);
            enqueued = true;
        }
    }
    if (enqueued) {
        onRegionCompleted();
    }
}

// Boosters

// Past the first lessons, boosters left in the inventory (bought or won by a game that ended before it opened them)
// are shown on the booster screen as any that arrive, so that nothing paid for lies out of the player's reach.
void RecompenseAccruer::init() {
    const Ptr<PlayerInventory> inventory = _playerState->state()->inventory;
    if (!inventory) {
        return;
    }
    const StringMap<int> boosters = inventory->by_type.get(Inventory::Booster);
    if (hasFlag(GlobalFlags::boosters_open_after_tutorial)) {
        showBoosters(boosters);
    } else {
        _boosterOpener->processBoosters(boosters, false, &releaseRewards);
    }
}

void RecompenseAccruer::onBoosterInventoryAfter(const std::string&, const Json& boosters) {
    for (const auto& [key, count] : boosters.members()) {
        if (MergeObject::getMergeCommand(key) == MergeCommand::Add) {
            _newBoostersDictionary.set(MergeObject::getFieldName(key), count.asInt());
        }
    }
}

void RecompenseAccruer::processNewBoosters() {
    if (!_newBoostersDictionary.empty()) {
        showBoosters(std::exchange(_newBoostersDictionary, {}));
    }
}

void RecompenseAccruer::showBoosters(const StringMap<int>& boosters) {
    const bool hide = hasFlag(GlobalFlags::skip_tutorial_hide_staff);
    const auto onOpened = [this, hide](const Boosters& opened) {
        if (opened.empty()) {
            _gameEffects->unblockInput(BlockSender::BoosterScreen);
        } else if (hide) {
            releaseRewards(opened);
        } else {
            service<IBoosterScreenModel>()->showArrived(opened);
        }
    };
    _boosterOpener->processBoosters(boosters, !hide, bindWeak(this, onOpened));
}

void RecompenseAccruer::addNotAutoOpenBosster(const std::string& boosterName) {
    _boosterOpener->addMark(boosterName);
}

void RecompenseAccruer::removeNotAutoOpenBosster(const std::string& boosterName) {
    _boosterOpener->takeMark(boosterName);
}

} // namespace tw
