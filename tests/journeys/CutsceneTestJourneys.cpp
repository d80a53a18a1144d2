/*
 * Drives the cutscene test screen through its own widgets, then checks the controller behind the
 * stage as well as the status text. SetUp waits until the play button can be tapped, and playShot
 * and controller() rely on that.
 */
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/devtools/TestBattleScene.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequencePlayer.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class CutsceneTestScreen : public Journey {
protected:
    // Profile and target screen are chosen before the launch, so that the game comes up with both.
    void SetUp() override {
        Journey::SetUp();
        useProfile("veteran");
        openScreenAfterStart("CutsceneTestScene");
        launch();
        waitUntil([this] { return screenName() == "CutsceneTestScene" && canTap("playShotButton"); }, 120);
    }

    Ptr<SequenceController> controller() const {
        return objectAt("CutsceneStage")->getComponent<SequencePlayer>()->sequenceController();
    }

    void playShot(const std::string& path) {
        type("shotPathText", path);
        pressEnter();
        tap("playShotButton");
        runFrames(2);
    }
};

TEST_F(CutsceneTestScreen, AShotPlaysAloneCastByRoleAndTheAttacksPlayInTurn) {
    // The unknown path goes first: it must only report itself, and the valid shot after it must
    // still play.
    playShot("nowhere");
    EXPECT_EQ(textAt("playStatus"), "There is no shot 'nowhere'");

    // Cast from the cutscene alone, without weapon settings: a hero at every position of a role, and no weapons.
    playShot("start");
    EXPECT_EQ(controller()->getCurrentCutscenePath(), "start");
    for (const char* position : {"attacker", "attacker2", "attacker3", "defender", "defender2", "defender3"}) {
        const Ref<HeroController> hero = controller()->getHeroByPosition(position);
        // Stops the test here, since the loop below reads the hero's weapon bones.
        ASSERT_TRUE(hero) << position;
        for (const Ref<SceneObject>& hand : hero->weaponsBones()) {
            EXPECT_EQ(hand->childCount(), 0) << position;
        }
    }
    runSeconds(1.5f);
    checkLooks("CutsceneTestScene");

    tap("attackSequencesButton");
    runFrames(2);
    const Ptr<CutsceneSequence> playing = controller()->getCurrentSequence();
    ASSERT_TRUE(playing);
    // Either kind of attack may open the run, so the check does not fix which.
    EXPECT_TRUE(playing->sequenceType == SequenceType::Hit || playing->sequenceType == SequenceType::FreeAttack);
    EXPECT_EQ(textAt("playStatus"), "Playing every attack");
}

} // namespace
} // namespace tw
