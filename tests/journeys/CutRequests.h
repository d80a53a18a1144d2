#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/gui/core/IGameEffects.h"
#include "standin/StandIn.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw {

/// A journey with the connection of one of its requests, the parameter, cut while that request is out. The player
/// tries again where nothing came back, as anyone would; nothing may block, and what the server did happens once.
template <class Base>
class CutRequests : public Base, public testing::WithParamInterface<const char*> {
protected:
    /// Holds the chosen request's answer, so that the cut finds it out.
    void holdTheAnswer() {
        this->tolerateErrors("socket reconnect");
        this->standin().delay(GetParam(), 2);
    }

    /// Waits for the condition, cutting the connection once the chosen request has gone out, and repeats the action
    /// every few seconds while nothing has come of it.
    void until(const std::function<bool()>& done, const std::function<void()>& retry) {
        // The server may have done its part before its answer is held: the cut still comes first.
        const auto settled = [&] {
            cutOnceSent();
            return done() && (_cut || this->standin().requests(GetParam()).empty());
        };
        for (int attempt = 0; attempt < kAttempts && !settled(); ++attempt) {
            for (int frame = 0; frame < kFramesPerAttempt && !settled(); ++frame) {
                this->runSeconds(0.1f);
            }
            if (!settled() && !service<IGameEffects>()->inputBlocked()) {
                retry();
            }
        }
        ASSERT_TRUE(done());
    }

    /// The fault struck, and the player is free.
    void expectStruckAndFree() {
        this->runSeconds(3);
        EXPECT_TRUE(_cut);
        EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    }

private:
    void cutOnceSent() {
        if (!_cut && !this->standin().requests(GetParam()).empty()) {
            this->standin().cut(standin::Service::Game);
            _cut = true;
        }
    }

    static constexpr int kAttempts = 4;
    static constexpr int kFramesPerAttempt = 40;
    bool _cut = false;
};

} // namespace tw
