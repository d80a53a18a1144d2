/*
 * Plays the server's part by hand against the profile model: a test makes its calls, then answers,
 * refuses or pushes under a request name, and checks which callbacks ran and what the model now
 * holds.
 */
#include "game/data/profile/IProfileModel.h"
#include "game/data/profile/ProfileDetailed.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

class Profiles : public ScriptedScreenTest {
protected:
    // Member initializers run before this body, so the model is already fetched when the game
    // starts.
    Profiles() { startGame("{}"); }

    Ptr<IProfileModel> _model = service<IProfileModel>();
};

TEST_F(Profiles, EveryLoadAsksTheServerAndKeepsNothingOfTheOlderCopy) {
    List<Ptr<ProfileDetailed>> loaded;
    const IProfileModel::ProfileReceiver keep = [&](const Ptr<ProfileDetailed>& profile) { loaded.push_back(profile); };
    const IProfileModel::ProfileReceiver cancelled = [](const Ptr<ProfileDetailed>&) { ADD_FAILURE(); };
    _model->get("7", keep);
    _model->get("7", cancelled);
    // Two receivers wait for the same profile and one is withdrawn before the answer. It fails the
    // test if it is called, so removal has to drop that receiver and leave the other waiting.
    _model->removeProfileRequest("7", cancelled);
    advance(100);
    server().answer("get_game_profile", "{}", "{'user_game_profile.7': {'name': 'Ann', 'ban.reason': 'rum'}}");

    _model->get("7", keep);
    advance(100);
    // The second answer carries a name and no ban. A ban on the second copy could only come from
    // the first one, merged instead of replaced.
    server().answer("get_game_profile", "{}", "{'user_game_profile.7.name': 'Anne'}");
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_TRUE(loaded[0]->ban);
    EXPECT_EQ(loaded[1]->name, "Anne");
    EXPECT_FALSE(loaded[1]->ban);
}

TEST_F(Profiles, AChangeReportsItsOutcomeAndOnlyTheOwnEntryIsFollowed) {
    List<std::string> calls;
    const auto done = [&] { calls.push_back("done"); };
    const auto failed = [&](const std::string& error) { calls.push_back(error); };
    _model->onProfileUpdated += [&] { calls.push_back("updated"); };

    _model->setAvatar("ava_kraken", done, failed);
    // This avatar sends no request, and neither of its callbacks leaves a trace in the calls
    // checked at the end.
    EXPECT_TRUE(server().requests("user_change_avatar").empty());
    _model->setAvatar("ava_parrot", done, failed);
    server().refuse("user_change_avatar", "locked");
    // Entry 7 belongs to another player, the own one being 1001, so this push must add no
    // "updated".
    server().push("sync", "{'game_profile.7.name': 'Ann'}");
    _model->setNickname("Jack", done, failed);
    server().answer("user_change_name", "{'game_profile.1001': {'name': 'Jack', 'avatar': 'ava_parrot'}}");
    // "updated" comes before "done": the new data is in place by the time the caller hears of
    // success.
    EXPECT_THAT(calls, ElementsAre("locked", "updated", "done"));
}

TEST_F(Profiles, AvatarsAreMarkedByOwnership) {
    server().push("sync", "{'avatar.available.ava_parrot': 1}");
    List<std::string> owned;
    for (const auto& [group, avatars] : _model->avatars()) {
        // Avatars come in groups and unowned ones are listed too, so the owned are gathered across
        // all groups by their flag.
        for (const AvatarWrapper& avatar : avatars.filter([](const auto& one) { return one.available; })) {
            owned.push_back(avatar.id);
        }
    }
    EXPECT_THAT(owned, ElementsAre("ava_parrot"));
    EXPECT_FALSE(_model->avatarIdToImageId("ava_parrot").empty());
    EXPECT_TRUE(_model->avatarIdToImageId("ava_kraken").empty());
}

} // namespace
} // namespace tw
