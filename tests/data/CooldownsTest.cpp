/*
 * Drives the model that asks the server to check a section of the player's document once a time in
 * it has passed. A test pushes a diff through plan(), lets simulated time run in
 * checksAfterSeconds() and counts the 'check' requests sent. The count runs on from the last
 * clearRequests(), so calls within a test build on one another. The diffs hold server times, while
 * waiting moves the device's clock.
 */
#include "data/PlayerDataTest.h"

#include "base/Text.h"
#include "game/data/schedule/ICooldownsUpdateModel.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

using testing::HasSubstr;

constexpr std::int64_t kNow = 1'800'000'000;

class CooldownsTest : public PlayerDataTest {
protected:
    // The device's start time is taken before the game starts, as plan() measures from it. The
    // service is asked for up front, so that the model is there when the first document comes.
    CooldownsTest() : _deviceStart(clock()->utcNow().unixSeconds()) {
        service<ICooldownsUpdateModel>();
        startGame();
    }

    /// "NOW" stands for the server's time, and "SOON" for half a minute later. The server's clock runs on with the
    /// device's from `kNow`.
    void plan(std::string_view diff) {
        // The time already waited is added, so a later plan() does not turn the server's clock
        // back: after 32 seconds NOW is kNow + 32.
        service<IServerTime>()->updateKnownServerTime(kNow + clock()->utcNow().unixSeconds() - _deviceStart);
        const std::int64_t now = service<IServerTime>()->nowTimestamp();
        push("change",
             text::replace(text::replace(diff, "NOW", std::to_string(now)), "SOON", std::to_string(now + 30)));
    }

    int checksAfterSeconds(int seconds) {
        // With 0 seconds nothing advances, and the result is what has been sent already.
        for (int step = 0; step < seconds * 10; ++step) {
            advance(100);
        }
        return server().requests("check").count();
    }

private:
    std::int64_t _deviceStart;
};

TEST_F(CooldownsTest, ASectionIsAskedForOnlyOnceItsMomentHasPassed) {
    // Some rows carry a decoy next to the real moment: the hero task 'idle' ended long ago but has
    // no running status, the offer 'last' has no duration, and of the keys under 'temporary' one
    // is no number and one lies far ahead. None of them may bring a check early or hide the real
    // one.
    const std::pair<const char*, const char*> cases[] = {
        {"{'heroes.by_id.pip': {'id': 'pip', 'stamina_timestamp': SOON}}", R"("type":"heroes","ids":["pip"])"},
        {"{'mercs.m.expired_at': SOON}", R"("type":"mercs","ids":["m"])"},
        {"{'hero_tasks.active': {'idle.ending_at': 1, 't': {'status': 'run', 'ending_at': SOON}}}", "hero_tasks"},
        {"{'quests.on_cooldown.q': {'cooldown_at': NOW, 'cooldown_duration': 30}}", R"("type":"quests","ids":["q"])"},
        {"{'offers.current': {'last': {'started_at': 1, 'is_last_chance': 1}, 'o': {'started_at': NOW, 'duration': "
         "30}}}",
         "offers"},
        // A pair just sent, with no reward part until it is back; ahead of the next row, whose empty one would stay.
        {"{'scheduler_events.coupling': {'id': 'c', 'status': 'run', 'sended': {'pair': ['a', 'b'], 'ending_at': "
         "SOON}}}",
         "coupling"},
        {"{'scheduler_events.coupling': {'id': 'c', 'status': 'run', 'reward': {}, 'sended': {'pair': ['a'], "
         "'ending_at': SOON}}}",
         "coupling"},
        {"{'autobot.next_victim.attack_time': SOON}", "autobot"},
        {"{'temporary.by_type.gear.sword.t': {'never': 1, '9999999999': 1, 'SOON': 1}}", "temporary"},
        {"{'battle_pass.expire_at': SOON}", "battle_pass"},
    };
    for (const auto& [diff, check] : cases) {
        SCOPED_TRACE(diff);
        plan(diff);
        // The moment lies 30 seconds ahead, so 29 must stay silent and 32 must bring exactly one
        // check.
        EXPECT_EQ(checksAfterSeconds(29), 0);
        ASSERT_EQ(checksAfterSeconds(3), 1);
        EXPECT_THAT(server().lastRequest("check").dump(), HasSubstr(check));
        service<ICooldownsUpdateModel>()->restart();
        advance(2000); // a repeat that is already under way still goes out
        server().clearRequests();
    }
}

TEST_F(CooldownsTest, ASingleMomentWhosePartIsClearedHasItsTaskCancelledAtOnce) {
    const struct {
        const char* planned;
        const char* clearing;
        const char* task;
    } cases[] = {
        {"{'battle_pass.expire_at': SOON}", "{'=battle_pass': null}", "battle_pass"},
        {"{'autobot.next_victim.attack_time': SOON}", "{'=autobot': null}", "autobot"},
        {"{'temporary.by_type.gear.sword.t': {'SOON': 1}}", "{'=temporary': null}", "temporary"},
    };
    for (const auto& [planned, clearing, task] : cases) {
        SCOPED_TRACE(clearing);
        plan(planned);
        const std::string cancelled = format("Cancel task id <{0}>", task);
        // The plan may have logged a cancellation of its own, so the growth is what counts.
        const int before = countLogged(cancelled);
        push("change", clearing);
        EXPECT_GT(countLogged(cancelled), before);
        EXPECT_EQ(checksAfterSeconds(35), 0);
        server().clearRequests();
    }
}

TEST_F(CooldownsTest, AnOverdueSectionIsAskedForEverMoreRarelyUntilItMovesOn) {
    plan("{'battle_pass.expire_at': 1}");
    EXPECT_EQ(checksAfterSeconds(0), 1);
    EXPECT_EQ(checksAfterSeconds(5), 3); // at 3 and 4.5 seconds
    EXPECT_EQ(checksAfterSeconds(6), 3);
    EXPECT_EQ(checksAfterSeconds(2), 4); // at 11.85

    plan("{'battle_pass.expire_at': 9999999999}");
    EXPECT_EQ(checksAfterSeconds(120), 5); // the one that was already under way
}

TEST_F(CooldownsTest, AServerClockSetAnewReplansWhatWasDueByTheOldOne) {
    // The offer ends in an hour by the old clock. How far the clock then moves, and when the check is due by the new.
    const std::pair<int, int> cases[] = {{2 * 3600, 0}, {50 * 60, 10 * 60}, {3 * 24 * 3600, 0}};
    for (const auto& [moved, due] : cases) {
        SCOPED_TRACE(moved);
        // plan() also takes back the clock jump of the row before.
        plan("{'offers.current': {'o': {'started_at': NOW, 'duration': 3600}}}");
        const std::int64_t now = service<IServerTime>()->nowTimestamp();
        service<IServerTime>()->updateKnownServerTime(now + moved);
        // In the middle row 60 - 50 = 10 minutes remain, which must pass in silence. In the others
        // the offer is already over, and the check may be out by now.
        if (due > 0) {
            EXPECT_EQ(checksAfterSeconds(due), 0);
        }
        ASSERT_EQ(checksAfterSeconds(2), 1);
        EXPECT_THAT(server().lastRequest("check").dump(), HasSubstr("offers"));
        service<ICooldownsUpdateModel>()->restart();
        advance(2000); // a repeat that is already under way still goes out
        server().clearRequests();
    }
}

TEST_F(CooldownsTest, AChangeToOneHeroDoesNotPostponeAnother) {
    plan("{'heroes.by_id.pip': {'id': 'pip', 'stamina_timestamp': SOON}}");
    // This moment is 900 seconds after kNow; it must not replace pip's, which is due in 30.
    plan("{'heroes.by_id.bram': {'id': 'bram', 'stamina_timestamp': 1800000900}}");
    EXPECT_EQ(checksAfterSeconds(32), 1);
}

TEST_F(CooldownsTest, AChangeThatNamesAsManyKeysAsTheSectionHasEntriesLooksAtThemAll) {
    plan("{'mercs': {'a': {'expired_at': 1}, 'c': {'expired_at': 9999999999}}}");
    ASSERT_EQ(checksAfterSeconds(0), 1);
    server().clearRequests();
    // The diff names two keys, b and -c, and the section then has two entries, a and b. Equal
    // counts do not mean that the same entries were named: a has to be in the check too.
    plan("{'mercs': {'b': {'expired_at': 1}, '-c': 1}}");
    ASSERT_GE(checksAfterSeconds(5), 1);
    EXPECT_THAT(server().requests("check").front().dump(), HasSubstr(R"("ids":["a","b"])"));
}

} // namespace
} // namespace tw
