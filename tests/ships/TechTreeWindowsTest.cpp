/*
 * Checks the calculations behind the tech tree windows: the status a buff is shown with, the price
 * of skipping the time left, and how fractions become percents. They are static functions, so the
 * tests call them with hand-made values and need no running game.
 */
#include "game/data/requirements/Requirement.h"
#include "game/data/ships/TechTreeBuffWrapper.h"
#include "game/ships/techtree/BuffPercent.h"
#include "game/ships/techtree/windows/TechTreePresenter.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The id is fixed, so in the cases below a running "ship_gold_buff" is this buff's own step and
// another id is somebody else's. The requirements are left blank because the cases vary only their
// number.
Ptr<TechTreeBuffWrapper> buff(TechTreeBuffStatus status, int level, int maxLevel, int requirements) {
    const auto wrapper = make<TechTreeBuffWrapper>();
    wrapper->buffId = "ship_gold_buff";
    wrapper->playerBuffData = make<GOTechTreeBuff>();
    wrapper->playerBuffData->status = status;
    wrapper->playerBuffData->current_lvl = level;
    wrapper->playerBuffData->max_level = maxLevel;
    wrapper->template_ = make<TechTreeBuff>();
    for (int count = 0; count < requirements; ++count) {
        wrapper->template_->reqs.push_back(make<Requirement>());
    }
    return wrapper;
}

TEST(CabinWindow, TheStatusFollowsTheBuffAndTheRunningStep) {
    using enum TechTreeBuffStatus;
    using enum UpgradeStatus;
    struct Case {
        Ptr<TechTreeBuffWrapper> buff;
        std::string running;
        int met;
        UpgradeStatus expected;
    };
    // The cases fix the precedence: a buff at its last level is Full even while another step runs,
    // a running step outranks the buff's own lock, and with nothing running a locked buff is
    // RequementsFail at 2 of 3 met and Lock at 3 of 3.
    const Case cases[] = {
        {buff(unlocked, 4, 4, 0), "ship_hp_buff", 0, Full},
        {buff(unlocked, 1, 4, 0), "ship_hp_buff", 0, AnotherUpgrade},
        {buff(locked, 0, 4, 2), "ship_hp_buff", 2, AnotherUpgrade},
        {buff(unlocked, 1, 4, 0), "ship_gold_buff", 0, Progress},
        // Being unlocked, it offers the skip and not the unlock again.
        {buff(locked, 0, 4, 2), "ship_gold_buff", 2, Progress},
        {buff(unlocked, 1, 4, 0), "", 0, Upgrade},
        {buff(locked, 0, 4, 3), "", 2, RequementsFail},
        {buff(locked, 0, 4, 3), "", 3, Lock},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(TechTreePresenter::statusOf(*item.buff, item.running, item.met), item.expected)
            << enumName(item.buff->playerBuffData->status) << " running '" << item.running << "'";
    }
}

TEST(CabinWindow, TheSkipPriceRoundsUpTheMinutesLeftInFloats) {
    EXPECT_EQ(TechTreePresenter::skipPrice(2, 61), 3);
    // Exact arithmetic gives 3 here. As a float, 2 / 60 lies slightly above its true value, so 90
    // times it comes out just over 3 and rounds up to 4.
    EXPECT_EQ(TechTreePresenter::skipPrice(2, 90), 4);
    EXPECT_EQ(TechTreePresenter::skipPrice(1, 60), 1);
    EXPECT_EQ(TechTreePresenter::skipPrice(0.5f, 0), 0);
}

/// What is shown never loses a percent to the float error of the product.
TEST(CabinWindow, PercentsAreShownAsTheCatalogueMeansThem) {
    // As a float 0.53 is slightly too small, and 100 times it cut to an integer would be 52. A
    // real half percent is still not rounded up: 0.025 gives 2.
    EXPECT_EQ(BuffPercent::whole(0.53f), 53);
    EXPECT_EQ(BuffPercent::whole(0.15f), 15);
    EXPECT_EQ(BuffPercent::whole(0.2f), 20);
    EXPECT_EQ(BuffPercent::whole(0.025f), 2);
    EXPECT_EQ(BuffPercent::rounded(0.05f), 5);
    EXPECT_EQ(BuffPercent::decimal(0.025f), "2.5");
    EXPECT_EQ(BuffPercent::decimal(0.1f), "10");
    EXPECT_EQ(BuffPercent::decimal(0.53f), "53");
}

} // namespace
} // namespace tw
