// Keeps the one input block that requests share, and moves it from invisible to visible after a second.
#pragma once

#include "game/server/IClientWithUI.h"

namespace tw {

class IGameEffects;
class IScheduler;
class ISchedulerTask;
class ISettings;

class ClientWithUI : public IClientWithUI, public IDisposable {
public:
    static constexpr int InvisiblePhaseTimeout = 1000;

    ClientWithUI(Ptr<IServer> connection, Ptr<IScheduler> scheduler, Ptr<IGameEffects> gameEffects,
                 Ptr<ISettings> settings);

    Ptr<IServer> connection() const override { return _connection; }
    bool pendingOperation() const override { return _phase != Phase::None; }
    /// An answer that never comes on a connection that stays open would leave the player blocked for good, so it ends
    /// as an error that closes the block.
    int64_t answerBound() const override;
    void beginUIBlock() override { beginBlock(true); }
    void endUIBlock() override { endBlock(true); }
    void sendWithUIBlock(const SMBase& message, UserDiffReceiver onDone, ErrorReceiver onError,
                         bool filterResponse = false) override;
    void sendWithUIBlock(const SMBase& message, AnswerReceiver onDone = {}, bool filterResponse = false) override;
    void Dispose() override;

private:
    enum class Phase { None, JustBlocked, Faded };

    template <class Send>
    void sendBlocked(Send send);
    void beginBlock(bool complex);
    void endBlock(bool complex);
    void fade();
    void onConnectionState(bool good, const std::string& command);
    void updateActivity();

    Ptr<IServer> _connection;
    Ptr<IScheduler> _scheduler;
    Ptr<IGameEffects> _gameEffects;
    Ptr<ISettings> _settings;
    Phase _phase = Phase::None;
    Ptr<ISchedulerTask> _fadeTask;
    bool _complexOperation = false;
    bool _goodConnection = true;
};

} // namespace tw
