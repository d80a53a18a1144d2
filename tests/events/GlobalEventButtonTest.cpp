/*
 * Puts an event button on a scripted stage and checks its lock, its tooltip and its optional
 * parts. The fixture spawns the button on a canvas, counts its successful clicks and gives it the
 * requirements to name while locked. Taps then go through the interface, so a test sees both what
 * the button shows and whether it lets the click through.
 */
#include "game/events/windows/GlobalEventButton.h"
#include "engine/scene/SceneObject.h"
#include "game/data/requirements/IRequirementExtractor.h"
#include "game/data/requirements/Requirement.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

/// A hunt that asks for level 20 and says nothing of the crew's weight.
struct LevelOnly final : IRequirementExtractor {
    List<Ptr<Requirement>> getRequirements() override {
        const auto level = make<Requirement>();
        level->entity = Requirement::Entity::level;
        level->value = 20;
        return {level};
    }
};

class GlobalEventButtons : public ScriptedScreenTest {
protected:
    GlobalEventButtons() {
        openStage();
        waitForInterface();
        const Ref<SceneObject> canvas = spawn("{name: Board, Canvas: {}, GraphicRaycaster: {}}");
        spawn(
            "{name: Hunt, use: Map/Buttons/Event, active: true, GlobalEventButton: {_lockTooltipPath: treasure_hunt}}",
            canvas);
        runFrames(2);
        button = SceneObject::findActive("Hunt")->getComponent<GlobalEventButton>();
        button->onSuccessClick += [this] { ++opened; };
        // The tooltip is set up for a level and a weight, but LevelOnly returns just the level, so
        // the weight has no value to show.
        button->initTooltip({Requirement::Entity::level, Requirement::Entity::total_hero_weight}, make<LevelOnly>());
    }

    Ref<SceneObject> part(std::string_view name) const { return button->object()->findDescendant(name); }

    Ref<GlobalEventButton> button;
    int opened = 0;
};

TEST_F(GlobalEventButtons, ALockedButtonNamesWhatTheEventAsksForAndOpensOnlyOnceUnlocked) {
    button->lockMe("never shown", LockReason::Requirement);
    EXPECT_TRUE(part("_lock")->activeSelf());
    EXPECT_FALSE(showsText("never shown")) << "the lock mark alone tells it";
    tap("Hunt/_button");
    runSeconds(0.6f);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(showsText("level 20")) << "the weight it lacks leaves no gap in the values";

    button->unlockMe();
    EXPECT_FALSE(part("_lock")->activeSelf());
    runSeconds(1);
    tap("Hunt/_button");
    EXPECT_EQ(opened, 1);
}

TEST_F(GlobalEventButtons, AButtonWithoutFrameOrTimerTakesThoseCallsQuietly) {
    // Hidden first, so that the next check passes only if setPremiumState itself shows the frame.
    part("_premiumFrame")->setActive(false);
    button->setPremiumState(true);
    EXPECT_TRUE(part("_premiumFrame")->activeSelf());
    button->setPremiumState(false);
    EXPECT_FALSE(part("_premiumFrame")->activeSelf());

    const Ref<SceneObject> canvas = SceneObject::findActive("Board");
    spawn("{name: Bare, use: Map/Buttons/Event, active: true, remove: [_premiumFrame, _timer]}", canvas);
    runFrames(2);
    const Ref<GlobalEventButton> bare = SceneObject::findActive("Bare")->getComponent<GlobalEventButton>();
    // Nothing is expected of the values: the test holds as long as these calls, and the two frames
    // that run after them, do not fail for want of the removed parts.
    bare->setPremiumState(true);
    bare->setData(60, 120);
    runFrames(2);
}

} // namespace
} // namespace tw
