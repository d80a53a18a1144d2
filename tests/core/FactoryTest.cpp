/*
 * Checks the order in which a stack of visual items shows, changes and destroys them, then the
 * creation of objects by registered name and the difference between two lists. In the stack test
 * the cards and the transitions write to one shared list of steps, which fixes their order
 * relative to each other. The stack gets its transitions from a factory that makes a noting one
 * for each pair of cards.
 */
#include "base/Format.h"
#include "game/core/factory/BasicFactory.h"
#include "game/core/factory/StateTransition.h"
#include "game/core/factory/VisualItemStack.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

using Steps = List<std::string>;

struct Card : IVisualItem {
    Card(std::string cardName, Steps& trace) : name(std::move(cardName)), steps(trace) {}
    void showVisualItem() override { steps.push_back("show " + name); }
    void destroyVisualItem() override { steps.push_back("destroy " + name); }

    std::string name;
    // A reference to the test's own list, which must outlive the cards.
    Steps& steps;
};

struct NotingSegue : CommonSegue<Card> {
    using CommonSegue::CommonSegue;
    void note(const char* how) {
        // Going from A to X gives "segue A>X"; going back from B to A gives "segue B<A".
        _first->steps.push_back(format("{0} {1}{2}{3}", how, _first->name, _reverse ? '<' : '>', _second->name));
    }
    void jump() override { note("jump"); }
    void segue(Action<> onDone) override {
        note("segue");
        // Reports the end within the call, so what follows a transition is recorded before push or
        // replace returns.
        onDone();
    }
};

struct NotingSegues : IVisualItemSegueFactory {
    Ptr<IVisualItemSegue> createSegue(Ptr<IVisualItem> first, Ptr<IVisualItem> second, bool reverse) override {
        return make<NotingSegue>(first, second, reverse);
    }
};

TEST(VisualItemStack, ShowsTheNewTopBeforeItsTransitionAndJumpsOverSkippedItems) {
    Steps steps;
    VisualItemStack<Card> stack(make<NotingSegues>());
    const auto card = [&](const char* name) { return make<Card>(name, steps); };
    stack.push(card("A"));
    stack.push(card("X"));
    stack.replace(card("B"));
    EXPECT_THAT(std::exchange(steps, {}),
                ElementsAre("show A", "show X", "segue A>X", "destroy A", "show B", "segue X>B", "destroy X"));

    stack.push(card("C"));
    stack.push(card("D"));
    steps.clear();
    stack.back(9);
    // From A, B, C, D the two calls together record one return to A, with only the last change
    // animated.
    stack.back(1);
    EXPECT_THAT(steps, ElementsAre("jump D<C", "jump C<B", "show A", "segue B<A", "destroy B"));

    stack.push(card("E"));
    stack.set(card("F"));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(steps.back(), "destroy E");
}

TEST(BasicFactory, TheFirstRegistrationWinsAndUnknownNamesGiveNothing) {
    int initialised = 0;
    BasicFactory<IVisualItemSegueFactory> factory([&](const Ptr<IVisualItemSegueFactory>&) { ++initialised; });
    factory.registerType<NotingSegues>("a");
    factory.registerType<DefaultSegueFactory>("a");
    EXPECT_TRUE(factory.create("a").as<NotingSegues>());
    EXPECT_FALSE(factory.create("b"));
    // Counts objects created, not registrations: the unknown name adds nothing.
    EXPECT_EQ(initialised, 1);
}

TEST(StateTransition, ListsWhatToAddAndRemoveWithoutEmptyEntries) {
    // "b" is in both lists and needs no action, the empty entry is dropped, and the repeated "c"
    // stays repeated.
    const auto actions = StateTransition::transit<std::string>({"a", "b", ""}, {"b", "c", "c"});
    EXPECT_THAT(actions.add, ElementsAre("c", "c"));
    EXPECT_THAT(actions.remove, ElementsAre("a"));
}

} // namespace
} // namespace tw
