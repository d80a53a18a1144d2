#pragma once

#include "base/Delegate.h"
#include "base/OrderedMap.h"

namespace tw {

class IBoosterScreenModel;
class IGameEffects;
class ILog;
class IPlayerState;
struct BoosterWrapper;

/// Opens the boosters among a reward's items, one batch at a time, for the pending-reward service. After the
/// tutorial a hero booster is only wrapped, so that the player opens it on the booster screen.
class BoosterOpener final : public virtual Object {
public:
    using Boosters = List<Ptr<BoosterWrapper>>;
    using OnDone = Action<const Boosters&>;

    BoosterOpener(Ptr<ILog> log, Ptr<IBoosterScreenModel> boosterScreenModel, Ptr<IGameEffects> gameEffects,
                  Ptr<IPlayerState> playerState);

    /// Calls `onDone` once, when every booster has been opened or has failed. It reports none, at once, while a
    /// batch is being opened or one was begun in the current dispatch. Lifting the input block is left to the caller.
    void processBoosters(const StringMap<int>& inventory, bool blockInput, OnDone onDone);

    void onMessageDispatched() { _blockProcessTillMessageDispatch = false; }

    /// Each mark lets one booster of that name pass unopened.
    void addMark(const std::string& name) { ++_ignoreBoosters[name]; }
    /// Passes one booster over: true, and one mark fewer, when the name has a mark.
    bool takeMark(const std::string& name);

private:
    void process(const std::string& name);
    void finishOne(const Ptr<BoosterWrapper>& booster);

    Ptr<ILog> _log;
    Ptr<IBoosterScreenModel> _boosterScreenModel;
    Ptr<IGameEffects> _gameEffects;
    Ptr<IPlayerState> _playerState;

    StringMap<int> _ignoreBoosters;
    bool _blockProcessTillMessageDispatch = false;

    // The batch that is being opened. A batch is open while boosters are left, so no flag of its own says so, and the
    // last one to finish (`finishOne`) hands the batch out.
    int _boostersLeft = 0;
    Boosters _processedBoosters;
    OnDone _onDone;
};

} // namespace tw
