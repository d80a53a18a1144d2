/*
 * Gives the autobot its orders, switches it on, moves the clock and reads back its status and its
 * log. Each test compares the battle entries with those logged before, since earlier battles stay
 * in the log while the orders change.
 */
#include "RulesTest.h"

namespace tw::standin {
namespace {

class AutoBotTest : public RulesTest {
protected:
    // Seconds after which an active autobot has fought one more battle.
    static constexpr std::int64_t kBattleEvery = 60;

    AutoBotTest() { startAs("veteran"); }

    // With pvp_ships fixed at 0, a pve of 0 leaves nothing to attack, which is how a test gets
    // "no_activities".
    void setOrders(const Json& heroes, const std::string& mode = "easy", int pve = 1) {
        send("autobot_settings", {{"heroes", heroes}, {"mode", mode}, {"pve", pve}, {"pvp_ships", 0}});
    }

    /// The entries of the log of that type, oldest first.
    std::vector<Json> entries(const std::string& type) {
        std::vector<Json> found;
        // items() only refers to the object it is called on, so the local keeps the log alive for
        // the whole loop.
        const Json log = player("autobot.log");
        for (const auto& [id, entry] : log.items()) {
            if (textAt(entry, "type") == type) {
                found.push_back(entry);
            }
        }
        return found;
    }
};

TEST_F(AutoBotTest, ItStaysInPortAndSaysWhyWhileItHasNoCrewOrNothingToAttack) {
    // Switching on succeeds without a crew; the status, not a refusal, tells why it stays in port.
    send("autobot_toggle");
    EXPECT_EQ(number("autobot.is_on"), 1);
    EXPECT_EQ(player("autobot.status"), "need_more_heroes");
    advance(kBattleEvery);
    EXPECT_TRUE(entries("battle").empty());

    setOrders(Json::array({"bram", "pip", "teko"}), "easy", 0);
    EXPECT_EQ(player("autobot.status"), "no_activities");

    setOrders(Json::array({"bram", "pip", "teko"}));
    EXPECT_EQ(player("autobot.status"), "active");
    advance(kBattleEvery);
    EXPECT_EQ(entries("battle").size(), 1u);

    // Orders that leave it nobody bring it back to port, and it says so once.
    setOrders(Json::array());
    EXPECT_EQ(player("autobot.status"), "need_more_heroes");
    advance(kBattleEvery);
    EXPECT_EQ(entries("battle").size(), 1u);
    std::vector<std::string> reasons;
    for (const Json& alert : entries("alert")) {
        reasons.push_back(textAt(alert, "reason"));
    }
    // One alert for each reason as it arises: at the toggle, when pve drops to 0, and when the
    // crew is emptied. The time spent waiting in port adds none.
    EXPECT_EQ(reasons, (std::vector<std::string>{"need_more_heroes", "no_activities", "need_more_heroes"}));
}

/// The client grades a battle's odds from the ratio: above 130 easy, at 80 or below hard, even between.
TEST_F(AutoBotTest, ItFightsAtTheOddsOfItsBoldness) {
    struct Case {
        const char* mode;
        double least;
        double most;
    };
    // The lower bounds sit half a point above 130 and 80, so an easy battle at 130.2 would fail
    // here.
    constexpr Case kCases[] = {{"easy", 130.5, 1000}, {"normal", 80.5, 130}, {"hard", 0, 80}};
    const Json crew = Json::array({"bram", "pip", "teko", "marlow", "nalu"});
    setOrders(crew);
    send("autobot_toggle");
    // Kept across the modes, so that each battle is checked only against the mode that was set
    // when it was fought.
    std::size_t seen = 0;
    for (const Case& boldness : kCases) {
        setOrders(crew, boldness.mode);
        for (int battle = 0; battle < 2; ++battle) {
            advance(kBattleEvery);
        }
        const std::vector<Json> battles = entries("battle");
        ASSERT_GT(battles.size(), seen) << boldness.mode;
        for (; seen < battles.size(); ++seen) {
            const double ratio = battles[seen].at("ratio").get<double>();
            EXPECT_GE(ratio, boldness.least) << boldness.mode;
            EXPECT_LE(ratio, boldness.most) << boldness.mode;
        }
    }
}

} // namespace
} // namespace tw::standin
