/*
 * Runs the shared input block as a small state machine: beginBlock leads from None to JustBlocked,
 * a scheduled fade to Faded, and endBlock back to None. Both send methods open the block through
 * sendBlocked and close it when the answer or error arrives. Connection changes are remembered in
 * any phase but shown only in Faded.
 */
#include "game/server/ClientWithUI.h"

#include "game/core/scheduling/IScheduler.h"
#include "game/core/settings/ISettings.h"
#include "game/gui/core/IGameEffects.h"

namespace tw {
namespace {

constexpr char kSender[] = "ClientWithUI";

} // namespace

ClientWithUI::ClientWithUI(Ptr<IServer> connection, Ptr<IScheduler> scheduler, Ptr<IGameEffects> gameEffects,
                           Ptr<ISettings> settings)
    : _connection(std::move(connection)),
      _scheduler(std::move(scheduler)),
      _gameEffects(std::move(gameEffects)),
      _settings(std::move(settings)) {
    // The weak binding keeps the event from holding this client alive; Dispose takes the handler
    // off again.
    _connection->connectionStateCallback += bindWeak(this, &ClientWithUI::onConnectionState);
}

void ClientWithUI::Dispose() {
    _connection->connectionStateCallback.removeAll(this);
}

template <class Send>
void ClientWithUI::sendBlocked(Send send) {
    // If the send throws, only a block opened by this call may be closed. One that was already
    // running belongs to an earlier request or to beginUIBlock.
    const bool wasBlocked = pendingOperation();
    // The block must open before the send, which can fail at once on a connection that is not
    // ready. Opened afterwards, it would miss that closing call and stay.
    beginBlock(false);
    try {
        send();
    } catch (const std::exception&) {
        // Nothing was sent, so no answer will close the block.
        if (!wasBlocked)
            endBlock(false);
        throw;
    }
}

void ClientWithUI::sendWithUIBlock(const SMBase& message, UserDiffReceiver onDone, ErrorReceiver onError,
                                   bool filterResponse) {
    const auto onAnswered = bind(this, [this] { endBlock(false); });
    sendBlocked([&] { _connection->sendMessage(message, onDone, onError, filterResponse, onAnswered, answerBound()); });
}

void ClientWithUI::sendWithUIBlock(const SMBase& message, AnswerReceiver onDone, bool filterResponse) {
    const auto onAnswer = bind(this, [this, onDone](const ServerAnswer& answer) {
        // Closes before the receiver runs, so a request sent from onDone opens a new block. In the
        // reverse order it would share this one and lose it at once.
        endBlock(false);
        onDone.callIfSet(answer);
    });
    sendBlocked([&] { _connection->sendMessage(message, onAnswer, filterResponse, true, answerBound()); });
}

int64_t ClientWithUI::answerBound() const {
    const Ptr<LocalSettings> local = _settings->localSettings();
    return local ? local->blockedRequestTimeout : LocalSettings().blockedRequestTimeout;
}

void ClientWithUI::beginBlock(bool complex) {
    if (pendingOperation())
        return;
    _gameEffects->blockInput(true, std::nullopt, BlockSender::ClientUI);
    _phase = Phase::JustBlocked;
    _fadeTask = _scheduler->schedule(InvisiblePhaseTimeout, bindWeak(this, &ClientWithUI::fade));
    _complexOperation = complex;
}

void ClientWithUI::endBlock(bool complex) {
    // A plain answer cannot close a block held by beginUIBlock, while endUIBlock closes either
    // kind. The later answers of overlapping requests find no block and change nothing.
    if (!pendingOperation() || (_complexOperation && !complex))
        return;
    // Left in place, the task could fade the next block early: with blocks started at 0 and 500
    // ms, the second would turn visible after only 500 ms.
    _scheduler->remove(std::exchange(_fadeTask, nullptr));
    _phase = Phase::None;
    _complexOperation = false;
    _gameEffects->unblockInput(BlockSender::ClientUI);
    _gameEffects->badConnection(false, kSender);
}

void ClientWithUI::fade() {
    if (_phase != Phase::JustBlocked)
        return;
    _phase = Phase::Faded;
    updateActivity();
}

void ClientWithUI::onConnectionState(bool good, const std::string&) {
    // Stored even without a block, so that one which fades later starts with the current state.
    _goodConnection = good;
    updateActivity();
}

void ClientWithUI::updateActivity() {
    if (_phase != Phase::Faded)
        return;
    // The indicator goes first: while it is shown, the activity icon cannot appear.
    _gameEffects->badConnection(!_goodConnection, kSender);
    _gameEffects->blockInput(false, _goodConnection, BlockSender::ClientUI);
}

} // namespace tw
