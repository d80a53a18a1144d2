#include "engine/scene/SceneObject.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/gui/controls/topbar/FreeBoosterIcon.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr std::int64_t kFreeRewardGold = 300;
constexpr int kFreeRewardCooldown = 4 * 60 * 60;

class FreeRewardJourney : public Journey {
protected:
    FreeRewardJourney() { useProfile("veteran"); }

    std::int64_t serverGold() { return standin().player("wealth.gold").get<std::int64_t>(); }
    static std::int64_t clientGold() { return service<IPlayerState>()->state()->wealth->gold; }

    Ref<FreeBoosterIcon> icon() const { return objectAt("StatsPanel/FreeBoosterIcon")->getComponent<FreeBoosterIcon>(); }
    bool iconIsReady() const { return icon()->imageName() == FreeBoosterIcon::ReadyStateName; }
};

TEST_F(FreeRewardJourney, TheTopBarsFreeRewardPaysCountsDownAndComesBack) {
    start();
    waitForInterface();
    ASSERT_TRUE(iconIsReady());
    const std::int64_t gold = serverGold();
    tap("StatsPanel/FreeBoosterIcon");
    waitUntil([&] { return serverGold() == gold + kFreeRewardGold && clientGold() == serverGold(); });

    press("StatsPanel/backButton");
    waitUntil([&] { return screenName() == "GlobalMapScreen" && !iconIsReady(); });
    EXPECT_NEAR(icon()->timeLeft(), kFreeRewardCooldown, 10);
    tap("StatsPanel/FreeBoosterIcon");
    runSeconds(1);
    EXPECT_EQ(standin().requests("quest_claim_rewards").size(), 1U) << "a tap in the cooldown only tells the time";

    closeClient();
    clock()->advance(TimeSpan::fromSeconds(kFreeRewardCooldown));
    start();
    waitForInterface();
    waitUntil([&] { return iconIsReady(); });
    tap("StatsPanel/FreeBoosterIcon");
    waitUntil([&] { return serverGold() == gold + 2 * kFreeRewardGold; });
}

} // namespace
} // namespace tw
