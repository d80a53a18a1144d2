/*
 * Checks that powerDeltaText puts a plus before a gain, leaves zero bare and groups digits, so
 * that 12345 reads "+12 345".
 */
#include "game/events/ladder/LadderElements.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Ladder, ADaysChangeOfPowerShowsItsSign) {
    const struct {
        std::int64_t delta;
        const char* shown;
    } cases[] = {{5, "+5"}, {0, "0"}, {-3, "-3"}, {12345, "+12 345"}, {-12345, "-12 345"}};
    for (const auto& [delta, shown] : cases) {
        EXPECT_EQ(powerDeltaText(delta), shown) << delta;
    }
}

} // namespace
} // namespace tw
