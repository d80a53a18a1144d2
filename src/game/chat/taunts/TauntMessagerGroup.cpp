/*
 * Gives the messengers of one kind their turns. It listens to the model from the first member's
 * arrival until the last one leaves. An update goes ahead once each member knows whether it is in
 * sight and the pause of the kind is over. The turn then goes to the first member not yet shown in
 * this pass that has something to show.
 */
#include "game/chat/taunts/TauntMessagerGroup.h"

#include "game/chat/taunts/ITauntMessageModel.h"
#include "game/chat/taunts/TauntMessage.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/model/IPlayerState.h"

namespace tw {
namespace {

constexpr int kSecondMs = 1000;

} // namespace

TauntMessagerGroup::TauntMessagerGroup(Ptr<ILog> log, Ptr<ITauntMessageModel> model, Ptr<IPlayerState> playerState,
                                       Ptr<IScheduler> scheduler, Ptr<IPlatformRandomizer> random)
    : _log(log), _model(model), _playerState(playerState), _scheduler(scheduler), _random(random) {}

void TauntMessagerGroup::add(const Ref<TauntMessenger>& messenger) {
    if (_members.empty()) {
        _model->onMessagesUpdated += bindWeak(this, &TauntMessagerGroup::update);
    } else if (_members[0]->type() != messenger->type()) {
        _log->LogError(LogTag, "Different type of messengers. This is not supported!");
        return;
    }
    _members.push_back(messenger);
    sortSelfThenRandom();
}

void TauntMessagerGroup::sortSelfThenRandom() {
    // Shuffles from the end: each place swaps with a drawn one at or before it, so
    // `randomIndex(index + 1)` has to give 0 to `index`.
    for (int index = _members.count() - 1; index > 0; --index) {
        std::swap(_members[index], _members[_random->randomIndex(index + 1)]);
    }
    const std::string ownId = std::to_string(_playerState->playerId());
    // The key is false for the player's own messenger, and false sorts before true. The others
    // share one key, which is why the shuffle comes first.
    _members.sortBy([&](const Ref<TauntMessenger>& member) { return member->sourceId() != ownId; });
}

void TauntMessagerGroup::remove(const Ref<TauntMessenger>& messenger) {
    // References that have become empty are dropped along with the one asked for.
    _members = _members.filter([&](const Ref<TauntMessenger>& member) { return member && member != messenger; });
    if (_members.empty()) {
        _shownInPass.clear();
        _model->onMessagesUpdated -= bindWeak(this, &TauntMessagerGroup::update);
    }
}

void TauntMessagerGroup::update(MessageSource type) {
    const auto isUndecided = [](const Ref<TauntMessenger>& member) { return !member->canShow().has_value(); };
    // The test for emptiness must stay first, because the next one reads the first member.
    if (_members.empty() || _members[0]->type() != type || _members.any(isUndecided)) {
        return;
    }
    if (const int wait = _model->typeTimeout(type); wait > 0) {
        // One retry at a time: every member's report during the pause would otherwise queue one more.
        _scheduler->remove(_retryTask);
        _retryTask = _scheduler->schedule(wait * kSecondMs, bindWeak(this, [this, type] { update(type); }));
    } else if (!showMessage()) {
        // The pass is over: with A and B both shown, the list is emptied and A may come again. If
        // no member has a message, the second try shows nothing either.
        _shownInPass.clear();
        showMessage();
    }
}

bool TauntMessagerGroup::showMessage() {
    for (const Ref<TauntMessenger>& member : _members) {
        if (_shownInPass.contains(member)) {
            continue;
        }
        member->update();
        // A bubble that is merely scheduled counts too, so a delayed message uses up its member's
        // turn.
        if (member->showing()) {
            _shownInPass.push_back(member);
            return true;
        }
    }
    return false;
}

} // namespace tw
