// A seeded monkey taps, drags and presses back at random, from a newcomer's first lesson and from each real state.
// TIDEWELL_MONKEY_SEED and TIDEWELL_MONKEY_STEPS replace the short run's values; `./dev fuzz` uses them.
#include "base/Random.h"
#include "base/Text.h"
#include "engine/device/Screen.h"
#include "engine/render/physics/Collider.h"
#include "engine/scene/Application.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/gui/core/IGameEffects.h"
#include "journeys/RealStates.h"
#include "support/engine/TapPoint.h"
#include "support/game/Journey.h"

#include <cstdlib>

namespace tw {
namespace {

constexpr int kDefaultSteps = 60;
constexpr int kTargetsTried = 12;
constexpr int kTrailLength = 12;
/// Longer than any fade, request or cutscene holds the input.
constexpr float kLongestBlockSeconds = 60;

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? text::parseInt(value) : fallback;
}

constexpr char kFreshStart[] = "FirstLesson";

class Monkey : public Journey, public testing::WithParamInterface<std::string> {
protected:
    Vec2 anyPoint() { return Screen::size() * Vec2{random.nextFloat(), random.nextFloat()}; }

    /// Something that answers a tap and is not covered; most random points would hit nothing.
    std::optional<std::pair<Vec2, std::string>> anyTarget() {
        List<Ref<Component>> targets =
            SceneObject::findAllOfType<Component>().filter([](const Ref<Component>& component) {
                return component.as<IPointerClickHandler>() || component.as<Collider>();
            });
        random.shuffle(targets);
        for (int i = 0; i < std::min(targets.count(), kTargetsTried); ++i) {
            if (const std::optional<Vec2> point = tapPoint(targets[i]->object())) {
                return std::pair(*point, targets[i]->object()->path());
            }
        }
        return std::nullopt;
    }

    /// Says what it did.
    std::string act() {
        const int choice = random.next(100);
        if (choice < 8) {
            pressBack();
            return "back";
        }
        if (choice < 22) {
            const Vec2 from = anyPoint();
            dragBetween(from, anyPoint());
            return "drag";
        }
        const auto target = choice < 88 ? anyTarget() : std::nullopt;
        tapAt(target ? target->first : anyPoint());
        return "tap " + (target ? target->second : "anywhere");
    }

    const int seed = setting("TIDEWELL_MONKEY_SEED", 1);
    Random random{static_cast<std::uint64_t>(seed)};
};

TEST_P(Monkey, BreaksNothingAndIsNeverBlockedForGood) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (GetParam() == kFreshStart) {
        startAs("newcomer");
    } else {
        startIn(*this, realState(GetParam()));
    }
    List<std::string> trail;
    for (int step = setting("TIDEWELL_MONKEY_STEPS", kDefaultSteps); step > 0 && !Application::isQuitting(); --step) {
        if (trail.count() == kTrailLength) {
            trail.takeFirst();
        }
        trail.push_back(screenName() + ": " + act());
        runSeconds(random.range(0, 0.7f));
        SCOPED_TRACE(text::join(trail, "\n"));
        waitUntil([] { return !service<IGameEffects>()->inputBlocked(); }, kLongestBlockSeconds);
        ASSERT_EQ(text::join(takeErrors(), "\n"), "");
    }
}

/// A newcomer at the first lesson, and then each real state.
std::vector<std::string> startingPoints() {
    std::vector<std::string> points = {kFreshStart};
    const std::vector<std::string> states = realStateNames();
    points.insert(points.end(), states.begin(), states.end());
    return points;
}

INSTANTIATE_TEST_SUITE_P(From, Monkey, testing::ValuesIn(startingPoints()),
                         [](const auto& point) { return point.param; });

} // namespace
} // namespace tw
