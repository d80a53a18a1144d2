// A request that the player made and the server refused is told, and frees what waited for it.
#include <functional>

#include "engine/ui/controls/Button.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/quest/windows/QuestsWindow.h"
#include "standin/features/Quests.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

// One wording serves all the requests below, so the test proves that the player is told of a
// refusal, not which command was refused.
constexpr char kRefusedText[] = "That did not go through. Try again.";

// Declared ahead because the callbacks of RefusedRequest take the fixture by reference, for which
// an incomplete type is enough.
class RefusalJourney;

struct RefusedRequest {
    // Doubles as the test's name suffix and as part of the screenshot's name, so it must be unique
    // and hold only letters and digits.
    std::string name;
    std::string command;
    /// Brings the veteran to the screen of the request.
    std::function<void(RefusalJourney&)> open;
    /// The button of the request, to be tapped and then to be tappable again.
    std::function<Ref<SceneObject>(RefusalJourney&)> button;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusedRequest; without it a failure would print the raw bytes of the struct.
void PrintTo(const RefusedRequest& request, std::ostream* out) {
    *out << request.name;
}

class RefusalJourney : public Journey, public ::testing::WithParamInterface<RefusedRequest> {
public:
    // The profile has to be set before start(), which runs later inside openHero or
    // openDailyQuests.
    RefusalJourney() { useProfile("veteran"); }

    void openHero(const std::string& id, const std::string& tab) {
        start();
        const auto& heroes = service<IHeroCollectionModel>()->heroes();
        HeroInfoScreen::onHeroInfo(heroes, heroes.find([&](const Ptr<PlayerHero>& hero) { return hero->id == id; }));
        waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
        waitForInterface();
        press(tab);
    }

    void openDailyQuests() {
        start();
        // Two chest deeds are counted on the server before the window opens, so that the quest's
        // claim button can be tapped.
        standin().act("quest_check_goals", [](standin::Call& call) { standin::countDeed(call, "chest", 2); });
        settle();
        tap("TransitionPanel/quest");
        waitForInterface();
        tap("TransitionPanel/daily_quests");
        waitUntil([&] { return topWindowName() == "QuestsWindow"; });
        waitForInterface();
    }

    // Searches the rows anew on each call and returns null when the quest has no row, which
    // tappable() reads as false.
    Ref<SceneObject> claimButtonOf(const std::string& quest) {
        const Ref<QuestItem> row = SceneObject::findAllOfType<QuestItem>().find(
            [&](const Ref<QuestItem>& item) { return item->questId() == quest; });
        return row ? row->object()->findDescendant("_claimButton") : nullptr;
    }

    bool tappable(const Ref<SceneObject>& button) {
        return button && button->activeInHierarchy() && button->getComponent<Button>()->interactable();
    }
};

TEST_P(RefusalJourney, ARefusedRequestSaysSoAndFreesItsButton) {
    const RefusedRequest& request = GetParam();
    tolerateErrors("internal_error");
    request.open(*this);
    // Taken after open(), so that whatever opening the screen changed on the server isn't blamed
    // on the refused request.
    const standin::Json wealth = standin().player("wealth");
    const std::size_t refusals = standin().refusals().size();
    standin().refuse(request.command, "internal_error");
    tap(request.button(*this));
    waitUntil([&] { return standin().refusals().size() == refusals + 1; });
    waitUntil([&] { return showsText(kRefusedText); });
    waitForInterface();
    saveShot("Refused_" + request.name);
    press("MessageBoxWindow/okButton");
    EXPECT_NE(topWindowName(), "MessageBoxWindow");
    // The button is looked up again instead of being kept from before, so the check also holds if
    // the screen rebuilt it meanwhile.
    EXPECT_TRUE(tappable(request.button(*this)));
    EXPECT_EQ(standin().player("wealth"), wealth);
    // The line above shows that the server took nothing; this one shows that the client didn't
    // keep a price deducted or a reward added on its own.
    EXPECT_EQ(standin().player("wealth.gold"), service<IPlayerState>()->state()->wealth->gold);
}

// The lambdas are only stored here, before a fixture exists; the test body calls them with the
// running journey.
const RefusedRequest kRefusedRequests[] = {
    {"HeroUpgrade", "hero_upgrade", [](RefusalJourney& journey) { journey.openHero("nalu", "_upgradePreviewButton"); },
     [](RefusalJourney& journey) { return journey.objectAt("Upgrade_affordable"); }},
    {"HeroEnhance", "hero_enhance", [](RefusalJourney& journey) { journey.openHero("nalu", "_enhancePreviewButton"); },
     [](RefusalJourney& journey) { return journey.objectAt("_enhancePayElement_affordable"); }},
    {"QuestClaim", "quest_claim_rewards", [](RefusalJourney& journey) { journey.openDailyQuests(); },
     [](RefusalJourney& journey) { return journey.claimButtonOf("dq_open_chests"); }},
};

INSTANTIATE_TEST_SUITE_P(Requests, RefusalJourney, ::testing::ValuesIn(kRefusedRequests),
                         [](const ::testing::TestParamInfo<RefusedRequest>& info) { return info.param.name; });

} // namespace
} // namespace tw
