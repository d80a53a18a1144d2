/*
 * Checks the order in which cutscene sequences are chosen, using sequences that differ only in
 * priority. One chooser serves a whole run, since it has to remember its recent choices.
 */
#include "game/battle/engine/controller/SequenceChooser.h"

#include "game/battle/engine/RandomWithChance.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

/// The priorities of so many choices among sequences with these priorities.
List<float> choices(const List<float>& priorities, int count) {
    const auto withPriority = [](float priority) {
        const auto sequence = make<CutsceneSequence>();
        sequence->priority = priority;
        return sequence;
    };
    const auto chooser = make<SequenceChooser>(priorities.map(withPriority), make<RandomWithChance>(1));
    List<float> chosen;
    while (chosen.count() < count) {
        chosen.push_back(chooser->choose({})->priority);
    }
    return chosen;
}

TEST(SequenceChooser, TheBestSitsOutTwoChoicesUnlessNothingElseIsLeft) {
    // After 5 is chosen it sits out while 3 and 1 are taken, then returns. With two sequences
    // nothing is left after 5 and 3, so 5 returns one choice early, and a single sequence simply
    // repeats.
    EXPECT_THAT(choices({1, 5, 3}, 4), testing::ElementsAre(5, 3, 1, 5));
    EXPECT_THAT(choices({3, 5}, 3), testing::ElementsAre(5, 3, 5));
    EXPECT_THAT(choices({3}, 2), testing::ElementsAre(3, 3));
}

} // namespace
} // namespace tw
