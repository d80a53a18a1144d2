// Fifty rounds of what a player does most: from the map into a battle and back with its reward, then to a hero's
// screen, the shop, the clan, the chat and the treasure hunt, each opened by touch and closed again. Whatever a round
// leaves behind shows as growth of the live objects between round 5 and round 50.

#include "base/Object.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/map/region/RegionPresenter.h"
#include "support/game/Journey.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tw {
namespace {

constexpr int kRounds = 50;
constexpr int kSettledRound = 5;
constexpr std::int64_t kEncounterCooldownSeconds = 3600;
constexpr const char* kRegion = "sc_region_1";
/// A side encounter, which comes back an hour after each win.
constexpr const char* kEncounter = "rum_runners@sc_region_1";
/// The same hero every round: the first visit loads its model, which then stays with the other templates.
constexpr const char* kHero = "bram";
constexpr const char* kQuest = "quest_side_rum_runners";
/// Long enough for a window's lists and pictures to come in.
constexpr float kLookSeconds = 1;

/// The resident memory of the whole process, the stand-in's included.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    throw std::runtime_error("/proc/self/status has no VmRSS");
}

class SoakBench : public Journey {
public:
    void TestBody() override {
        startAs("veteran");
        std::int64_t settled = 0;
        for (int round = 1; round <= kRounds; ++round) {
            fightOnce();
            visitHero();
            visit("TransitionPanel/shop", "ShopCategoriesWindow");
            visitClan();
            visit("_chatButton/_chatBtn", "ChatWindow");
            visit("_treasureHuntButton", "TreasureHuntWindow");
            if (round == kSettledRound) {
                settled = Object::liveCount();
            }
        }
        const double growth = 100.0 * static_cast<double>(Object::liveCount() - settled) / static_cast<double>(settled);
        std::printf("soak_object_growth_pct %.2f\n", growth);
        std::printf("soak_rss_mb %.0f\n", residentMegabytes());
    }

private:
    void press(std::string_view path) {
        waitUntil([&] { return canTap(path); });
        tap(path);
        waitForInterface();
    }

    bool isBackOnTheMap() {
        return screenName() == kRegion && topWindowName().empty() && !service<IGameEffects>()->inputBlocked();
    }

    void fightOnce() {
        // The crew rests between rounds, so that stamina never ends the soak early.
        standin().push("check", {{"heroes", {{"by_id", restedTeam()}}}});
        SceneObjects::RegionPresenter::instance()->interact(kEncounter);
        press("fightButton");
        press("_startAutoBattleButton_affordable");
        press("_autobattleSkipButton");
        waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 120);
        waitForInterface();
        press(canTap("_claimButton") ? "_claimButton" : "_closeButton");
        closeWhatOpensAfter();
        endCooldown();
    }

    void visitHero() {
        const auto& heroes = service<IHeroCollectionModel>()->heroes();
        HeroInfoScreen::onHeroInfo(heroes, heroes.find([&](const Ptr<PlayerHero>& hero) { return hero->id == kHero; }));
        waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
        waitForInterface();
        closeWhatOpensAfter();
    }

    /// Opens a window from the map by touch, lets it fill, and backs out to the map.
    void visit(std::string_view button, const std::string& window) {
        press(button);
        waitUntil([&] { return topWindowName() == window; });
        waitForInterface();
        runSeconds(kLookSeconds);
        closeWhatOpensAfter();
    }

    /// The clan's window is a row of the clan's menu on the navigation panel.
    void visitClan() {
        press("TransitionPanel/clan");
        visit("_subPanel/clan", "ClanWindow");
    }

    /// Level-ups, the next encounter and the hero's screen all give way to the back key.
    void closeWhatOpensAfter() {
        waitUntil([&] {
            if (isBackOnTheMap()) {
                return true;
            }
            pressBack();
            waitForInterface();
            return isBackOnTheMap();
        });
    }

    /// As if the hour had passed: the client asks for a check at once and the encounter is back.
    void endCooldown() {
        const std::int64_t started = standin().now() - kEncounterCooldownSeconds - 1;
        standin().push("check", {{"quests", {{"on_cooldown", {{kQuest, {{"cooldown_at", started}}}}}}}});
        waitUntil([&] { return standin().player("quests.on_cooldown").count(kQuest) == 0; });
        waitForInterface();
    }

    standin::Json restedTeam() {
        standin::Json heroes = standin::Json::object();
        for (const standin::Json& id : standin().player("heroes.team")) {
            heroes[id.get<std::string>()] = {{"status", "available"}, {"stamina", 100}, {"stamina_timestamp", 0}};
        }
        return heroes;
    }
};

} // namespace
} // namespace tw

int main() {
    tw::SoakBench().TestBody();
}
