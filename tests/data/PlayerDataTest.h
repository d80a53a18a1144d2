#pragma once

#include "base/Format.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/quest/QuestLibrary.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {

/// A library whose templates a test puts in by hand.
template <class T>
struct FakeLibrary final : ISimpleLibrary<T> {
    List<std::string> keys() override { return items.keys(); }
    void update() override {}
    Ptr<T> itemById(std::string_view id) override { return items.get(id); }
    Ptr<T> find(const Delegate<bool(const Ptr<T>&)>& passes, std::string*) override {
        return items.values().find(passes);
    }

    Ptr<T> add(const std::string& id) { return items[id] = make<T>(); }

    StringMap<Ptr<T>> items;
};

/// Knows every quest, as one with nothing but its id.
struct AnyQuestLibrary final : QuestLibrary {
    using QuestLibrary::QuestLibrary;

    Ptr<QuestTemplate> getQuest(const std::string& id) override {
        const auto quest = make<QuestTemplate>();
        quest->id = id;
        return quest;
    }
};

/// JSON in the game's dialect: single quotes, and dotted keys in an object.
Json gameJson(std::string_view text);

/// The game model on a scripted server, with the sample data.
class PlayerDataTest : public GameTest {
protected:
    PlayerDataTest() { installSampleData(); }

    template <class T>
    Ptr<FakeLibrary<T>> fakeLibrary() {
        const auto library = make<FakeLibrary<T>>();
        ioc().replace<ISimpleLibrary<T>>(library);
        return library;
    }

    Ptr<IGameModel> model() const { return service<IGameModel>(); }
    Ptr<GOPlayer> player() const { return model()->player(); }

    void push(const std::string& name, std::string_view diff);
    void startGame(std::string_view document = "{}") { push("game_start", document); }

    /// Notes each of these events of the dispatcher in `heard`, with its parameter after a colon.
    void listen(const Ptr<IEventDispatcher>& dispatcher, const List<std::string>& events);
    List<std::string> takeHeard() { return std::exchange(heard, {}); }

    List<std::string> heard;
};

} // namespace tw
