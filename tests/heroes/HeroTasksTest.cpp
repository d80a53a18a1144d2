#include "game/data/heroes/HeroTasks.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(HeroTasks, TheSkipPriceCountsWholeSecondsRoundedUpAndNeverLessThanOne) {
    const struct {
        double secondsLeft;
        float cost;
        int price;
    } cases[] = {{30, 0.01f, 1}, {30, 0.5f, 15}, {0.5, 0.5f, 1}, {901, 0.005f, 5}, {0, 0, 1}};
    for (const auto& [secondsLeft, cost, price] : cases) {
        EXPECT_EQ(HeroTaskItem::skipPrice(secondsLeft, cost), price) << secondsLeft << " s at " << cost;
    }
}

Ptr<HeroTaskWrapper> task(const std::string& id, HeroTaskData::Status status, bool skippable) {
    const auto wrapper = make<HeroTaskWrapper>();
    wrapper->id = id;
    wrapper->data = make<HeroTaskData>();
    wrapper->data->status = status;
    wrapper->data->is_skippable = skippable;
    return wrapper;
}

TEST(HeroTasks, CardsShowTheFinishedFirstThenTheSkippableThenThoseNotRunning) {
    using enum HeroTaskData::Status;
    const auto before = [](const Ptr<HeroTaskWrapper>& a, const Ptr<HeroTaskWrapper>& b) {
        return HeroTasksListWindow::compareCompletedProgressAndId(a, b) < 0;
    };
    EXPECT_TRUE(before(task("z", complete, true), task("a", complete, false)));
    EXPECT_TRUE(before(task("z", complete, false), task("a", open, true)));
    EXPECT_TRUE(before(task("z", open, true), task("a", run, true)));
    EXPECT_TRUE(before(task("a", run, true), task("b", run, true)));
    EXPECT_FALSE(before(task("a", run, true), task("a", run, true)));
}

} // namespace
} // namespace tw
