#pragma once

#include "game/data/model/IGameModel.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {

/// For the model of a feature: the game model on a scripted server, with the sample data.
class ModelTest : public GameTest {
protected:
    ModelTest() {
        installSampleData();
        service<IGameModel>();
    }

    /// Both take JSON in the game's dialect, and return when the events that they queued have run.
    void startGame(std::string_view document = "{}") { push("game_start", document); }
    void push(const std::string& name, std::string_view diff) {
        server().push(name, diff);
        settle();
    }

    Ptr<GOPlayer> player() const { return service<IGameModel>()->player(); }
};

} // namespace tw
