#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/heroes/IHero.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/profile/window/ProfileAvatarWindow.h"
#include "game/profile/window/ProfileChart.h"
#include "game/profile/window/ProfileWindow.h"
#include "game/ships/TechTreeScreen.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"

#include "FirstLesson.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class ProfileJourney : public Journey {
protected:
    void openOwnProfile() {
        waitForInterface();
        tap("StatsPanel/_avatarViewContainer");
        waitForProfile();
    }

    void waitForProfile() {
        waitUntil([&] {
            const Ref<ProfileWindow> window = SceneObject::findOfType<ProfileWindow>();
            return window && window->shownTab().has_value();
        });
        waitForInterface();
    }

    Ref<ProfileChart> chart() { return SceneObject::findOfType<ProfileChart>(); }

    /// Some commands carry their values beside "args".
    std::vector<std::string> sent(const std::string& command, const std::string& argument) {
        std::vector<std::string> values;
        for (const standin::Request& request : standin().requests(command)) {
            values.push_back(standin::textAt(request.body, argument));
        }
        return values;
    }

    std::vector<std::string> profilesAsked() {
        std::vector<std::string> ids;
        for (const standin::Request& request : standin().requests("get_game_profile")) {
            for (const standin::Json& id : standin::valueAt(request.body, "args.ids")) {
                ids.push_back(id.get<std::string>());
            }
        }
        return ids;
    }

    void openEditing() {
        tap("ProfileWindow/_editButton");
        waitUntil([&] { return topWindowName() == "ProfileAvatarWindow"; });
        waitForInterface();
    }

    void rename(const std::string& name) {
        tap("ProfileAvatarWindow/_changeNameButton");
        waitUntil([&] { return canTap("ProfileAvatarWindow/ChangeNameWindow/_clanNameInput"); });
        waitForInterface();
        EXPECT_EQ(topWindowName(), "ProfileAvatarWindow") << "the rename is the host's own";
        type("ChangeNameWindow/_clanNameInput", name);
        runFrames(2);
    }

    void confirmRename() { tap(objectAt("ChangeNameWindow")->getComponentInChildren<PayElement>()->object()); }

    std::string shownAvatar() { return objectAt("ProfileWindow/_avatar")->getComponent<Image>()->sprite()->name(); }

    std::string topBarAvatar() { return objectAt("StatsPanel/_avatarView")->getComponent<AvatarView>()->avatarId(); }

    /// The shown row of a player in the clan window's list of recruits.
    Ref<SceneObject> recruit(const std::string& name) {
        for (const Ref<SceneObject>& row : objectAt("ClanWindow/_candidatesView/_content")->children()) {
            const Ref<SceneObject> nick = row->findDescendant("_nickName");
            if (row->activeInHierarchy() && nick && nick->getComponent<Text>()->text() == name) {
                return row;
            }
        }
        throw std::runtime_error("No recruit " + name);
    }
};

TEST_F(ProfileJourney, TheCaptainReadsTheOwnLogAndChangesPortraitAndName) {
    startAs("veteran");
    // The duels have moved the rating that the server keeps, the one the clans and the tournaments show.
    standin().act("duels_won", [](standin::Call& call) { call.set("rating.player", 1490); });
    openOwnProfile();
    EXPECT_EQ(profilesAsked(), std::vector<std::string>{"1001"});
    EXPECT_TRUE(showsText("Old Salt"));
    EXPECT_EQ(textAt("ProfileWindow/_score"), "1 490");
    EXPECT_TRUE(showsText("Crew power"));

    // Every tab shows its own pie; a slice opens its figures, and a second tap closes them.
    for (const char* tab : {"PvE", "PvP", "Defenders_Ship", "General"}) {
        tap("ProfileWindow/_filterButton");
        tap(std::string("_filterContent/") + tab);
        waitForInterface();
        EXPECT_EQ(enumName(*SceneObject::findOfType<ProfileWindow>()->shownTab()), tab);
    }
    EXPECT_TRUE(showsText("Voyages"));
    const Ref<ChartPart> slice = chart()->parts().front();
    tap(slice->object()->findDescendant("_outerText"));
    waitForInterface();
    ASSERT_TRUE(chart()->detailsCurrent());
    EXPECT_TRUE(showsText("Won: "));
    saveShot("ProfileSlice");
    tap(chart()->object()->findDescendant("_raycast"));
    EXPECT_EQ(profilesAsked().size(), 1u) << "the tabs keep what came";

    // A new portrait shows in the top bar and in the log.
    openEditing();
    tap("ProfileAvatarWindow/ava_parrot");
    tap("ProfileAvatarWindow/_applyButton");
    waitUntil([&] { return topWindowName() == "ProfileWindow" && shownAvatar() == "ava_parrot"; });
    EXPECT_EQ(sent("user_change_avatar", "avatar"), std::vector<std::string>{"ava_parrot"});

    // The first rename is free, the next shows its price, and one too long is refused with its reason.
    openEditing();
    rename("Salt Water");
    EXPECT_FALSE(showsText("50"));
    confirmRename();
    waitUntil([&] { return textAt("ProfileAvatarWindow/_profileName") == "Salt Water"; });
    waitUntil([&] { return standin().player("game_profile.1001.name") == "Salt Water"; });
    tolerateErrors("name_too_long");
    rename("A Name Far Too Long For Any Deck");
    EXPECT_TRUE(showsText("50"));
    confirmRename();
    waitUntil([&] { return showsText("That name is too long."); });
    EXPECT_EQ(sent("user_change_name", "value"),
              (std::vector<std::string>{"Salt Water", "A Name Far Too Long For Any Deck"}));
    EXPECT_EQ(standin().player("counters.user_change_name"), 1);

    // Back on the map, the top bar has the new portrait and name.
    for (int i = 0; i < 6 && !topWindowName().empty(); ++i) {
        if (topWindowName() == "MessageBoxWindow") {
            tap("MessageBoxWindow/okButton");
        } else {
            pressBack();
        }
        waitForInterface();
    }
    ASSERT_EQ(topWindowName(), "");
    waitUntil([&] { return topBarAvatar() == "ava_parrot" && textAt("StatsPanel/_nickName") == "Salt Water"; });
}

// The log's figures may come while another window already covers it, so that its chart has never been on screen.
TEST_F(ProfileJourney, ALogCoveredBeforeItsFiguresCameDrawsItsChartWhenUncovered) {
    startAs("veteran");
    waitForInterface();
    service<IFeatureEntries>()->open("profile");
    service<IFeatureEntries>()->open("settings"); // in the same moment, as a tap through both would
    waitUntil([&] { return topWindowName() == "SettingsWindow"; });
    waitForInterface();
    runSeconds(1);
    pressBack();
    waitForProfile();
    EXPECT_TRUE(chart()->object()->activeInHierarchy());
}

TEST_F(ProfileJourney, TheLogsShipButtonSailsTheShipWithItsDefenceTeamOnDeck) {
    startAs("veteran");
    openOwnProfile();
    tap("ProfileWindow/_lookAtShipButton");
    waitUntil([] { return bool(SceneObject::findOfType<TechTreeScreen>()); });
    waitForInterface();
    std::vector<std::string> team;
    for (const Ptr<IHero>& hero : SceneObject::findOfType<TechTreeScreen>()->shownTeam()) {
        team.push_back(hero->heroName());
    }
    EXPECT_EQ(team, (std::vector<std::string>{"greaves", "lucia", "morwen"}));
}

TEST_F(ProfileJourney, APortraitIsOfferedExactlyWhileItsHeroIsInTheCrew) {
    useProfile("newcomer");
    pastTheFirstLesson(*this);
    // Hobb was dismissed into another hero in an earlier session that left his portrait behind.
    standin().editPlayer({{"heroes.by_id.hobb", {{"l", 0}, {"status", "open"}}}, {"avatar.available.ava_hobb", 1}});
    start();
    // Marlow joins by a lesson, as the captain's lesson adds her.
    standin().act("check", [](standin::Call& call) {
        call.signal("quest_action/hero_add", standin::Json::array({"marlow", "Marlow", 1}));
    });
    waitUntil([&] { return standin().player("heroes.by_id.marlow.l") == 1; });
    openOwnProfile();
    // A newcomer has fought nothing that the pie counts, and the log says so beside the grey ring.
    EXPECT_TRUE(showsText("No battles to chart yet"));
    saveShot("ProfileNewcomer");
    openEditing();
    saveShot("ProfileAvatars");
    const auto choosable = [&](const std::string& avatar) {
        return objectAt("ProfileAvatarWindow/" + avatar)->getComponent<ProfileAvatar>()->choosable;
    };
    EXPECT_TRUE(choosable("ava_marlow"));
    EXPECT_TRUE(choosable("ava_bram"));
    EXPECT_FALSE(choosable("ava_hobb"));
    tap("ProfileAvatarWindow/ava_marlow");
    tap("ProfileAvatarWindow/_applyButton");
    waitUntil([&] { return standin().player("game_profile." + standin().userId() + ".avatar") == "ava_marlow"; });
}

TEST_F(ProfileJourney, ARecruitsCardOpensTheLogWithAnInvitationAndAPrivateChat) {
    startAs("veteran");
    tap("TransitionPanel/clan");
    waitForInterface();
    tap("_subPanel/clan");
    waitUntil([&] { return topWindowName() == "ClanWindow"; });
    waitForInterface();
    tap("ClanWindow/_tabPanel/Recruits");
    waitUntil([&] { return !objectAt("ClanWindow")->findDescendant("_loading")->activeSelf(); });
    waitForInterface();
    runSeconds(1);

    tap(recruit("Little Wren")->findDescendant("AvatarHolder"));
    waitForProfile();
    EXPECT_EQ(profilesAsked(), std::vector<std::string>{"2010"});
    EXPECT_TRUE(showsText("Little Wren"));
    EXPECT_FALSE(objectAt("ProfileWindow")->findDescendant("_editButton")->activeInHierarchy());

    tap("ProfileWindow/_inviteButton");
    waitUntil([&] { return standin().requests("clan_invite").size() == 1; });
    EXPECT_EQ(sent("clan_invite", "args.target_id"), std::vector<std::string>{"2010"});

    tap("ProfileWindow/_privateChatButton");
    waitUntil([&] { return !SceneObject::findOfType<ProfileWindow>(); });
}

// A writer's log opened over the chat leads to her private room in that one chat, not in a second one above it.
TEST_F(ProfileJourney, AMessageFromALogOpenedOverTheChatTakesThatChatsPlace) {
    startAs("veteran");
    tap("_chatButton/_chatBtn");
    waitUntil([&] { return topWindowName() == "ChatWindow"; });
    waitForInterface();
    service<IFeatureEntries>()->open("profile", {.id = "2001"});
    waitForProfile();
    tap("ProfileWindow/_privateChatButton");
    waitUntil([&] { return !SceneObject::findOfType<ProfileWindow>() && topWindowName() == "ChatWindow"; });
    waitForInterface();
    const auto chats = service<IGUIManager>()->openWindows().filter(
        [](const Ref<IGUIDialog>& window) { return window && window->name() == "ChatWindow"; });
    EXPECT_EQ(chats.count(), 1);
}

} // namespace
} // namespace tw
