/*
 * Checks the search for a shot by part of its path, which follows the links from a given shot and
 * has to come to an end in a graph that loops.
 */
#include "game/devtools/SequnceChecker.h"
#include "game/sequences/SequenceShot.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

Ptr<SequenceShot> shotAt(const std::string& path) {
    const auto shot = make<SequenceShot>();
    shot->shotPath = path;
    return shot;
}

TEST(SequnceChecker, AShotMatchesThroughItsLinksAndACycleEndsTheSearch) {
    const Ptr<SequenceShot> entry = shotAt("BattleScenes/Shots/intro");
    const Ptr<SequenceShot> linked = shotAt("BattleScenes/Shots/broadside_left");
    const Ptr<SequenceShot> back = shotAt("BattleScenes/Shots/return");
    entry->links.set("hit", {linked});
    linked->links.set("again", {back});
    // Closes the circle, so the search from "return" reaches "broadside_left" by way of "intro".
    back->links.set("loop", {entry});

    EXPECT_TRUE(SequnceChecker::findShot(*entry, "broadside"));
    EXPECT_TRUE(SequnceChecker::findShot(*back, "broadside"));
    EXPECT_TRUE(SequnceChecker::findShot(*entry, "intro"));
    EXPECT_FALSE(SequnceChecker::findShot(*entry, "Broadside")) << "the search is case-sensitive";
    // Nothing matches, so the search has to visit all three shots and stop on meeting the first
    // again.
    EXPECT_FALSE(SequnceChecker::findShot(*entry, "boarding"));
}

} // namespace
} // namespace tw
