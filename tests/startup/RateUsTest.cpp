/*
 * Opens the rating question twice, closing it first and rating second, so that the empty flag
 * after closing cannot be left over from a rating.
 */
#include "engine/device/Device.h"
#include "game/profile/dialogs/RateUsWindow.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

TEST_F(ScreenTest, RatingIsNotedOnTheServerButClosingTheQuestionIsNot) {
    startGame();
    // Starts at zero, since make_shared value-initializes; both windows add to it, so the final 1
    // shows that closing raised no onRate.
    const auto answers = std::make_shared<int>();
    const auto askAndTap = [&](std::string_view button) {
        const Ref<RateUsWindow> window = gui()->loadWindow<RateUsWindow>();
        window->onRate += [answers] { ++*answers; };
        window->show();
        waitForInterface();
        tap(button);
        waitForInterface();
        EXPECT_FALSE(gui()->currentWindow());
    };

    askAndTap("RateUsWindow/_closeButton");
    EXPECT_TRUE(standin().player("flags.rate_us").is_null());
    askAndTap("RateUsWindow/rateUsButton");
    EXPECT_EQ(standin().player("flags.rate_us"), 1);
    EXPECT_EQ(*answers, 1);
    EXPECT_FALSE(Device::lastOpenedUrl().empty());
}

} // namespace
} // namespace tw
