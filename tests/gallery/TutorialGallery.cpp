/*
 * Shows the talk window from both sides, the tutorial's pointers and hints, and the quest windows.
 * The talk scenes first put up a camera with places for the speakers, then the bars, then the
 * window with its hero and line. The pointers are shown together on a sheet of three buttons,
 * spawned from the text below, which serve as their hosts.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gallery/Gallery.h"
#include "gallery/TalkStage.h"
#include "game/data/heroes/GOHero.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/quest/tutorial/TutorialArrow.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialHint.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "game/quest/windows/AchievementsPresenter.h"
#include "game/quest/windows/QuestsPresenter.h"
#include "game/quest/windows/Talk.h"

namespace tw {
namespace {

constexpr char kLine[] = "Steady, lad. The cove is ours by sundown if you keep your head and your powder dry.";

// The names are looked up by the scene that spawns this sheet, so they must change together. The
// buttons stand apart, left, low in the middle and right, to leave room for what each one hosts.
constexpr char kTargets[] = R"(
fill: true
children:
  - {name: HandTarget, anchor: [0.2, 0.55], size: [420, 136], use: Kit/Button, loc: dialog/skip_tutorial/skip}
  - {name: ArrowTarget, anchor: [0.5, 0.22], size: [420, 136], use: Kit/ButtonBrass, loc: dialog/skip_tutorial/keep}
  - {name: TipTarget, anchor: [0.8, 0.55], size: [420, 136], use: Kit/ButtonSea, loc: dialog/skip_tutorial/keep}
)";

/// The map's camera, with the places of the two speakers.
constexpr char kTalkCamera[] = R"(
name: TalkCamera
use: Graphics/MainCamera
position: [0, 6, -20]
rotation: [12, 0, 0]
Camera: {fieldOfView: 15, backgroundColor: "#2FA7A0"}
children:
  - {name: Actor_1, position: [-3.4, -2.6, 28], rotation: [0, 160, 0], scale: 1.6}
  - {name: Actor_2, position: [3.4, -2.6, 28], rotation: [0, 200, 0], scale: 1.6}
)";

// A hero with nothing but a name, which is all that these scenes fill in for the talk.
Ptr<GOHero> speaker() {
    const auto hero = make<GOHero>();
    hero->HeroName = "bram";
    return hero;
}

} // namespace

void standBeforeTheTalkCamera(EngineTest& test) {
    // The camera comes first and the backdrop goes second; with the backdrop left on, it would
    // cover the speakers.
    test.spawn(kTalkCamera);
    test.objectAt("Stage/Backdrop")->setActive(false);
}

GALLERY(Talk) {
    standBeforeTheTalkCamera(*this);
    // Between the bars of a talk, with their offer to skip it.
    service<IGameEffects>()->letterboxing(0, true);
    // The first argument picks the speaker's side: true here, false in the scene for the other
    // side, which also uses another idle animation.
    service<IGUIManager>()->loadWindow<Talk>()->show(true, "Idle_breathe", speaker(), kLine);
    runSeconds(3);
}

GALLERY_VARIANT(Talk, OtherSide) {
    standBeforeTheTalkCamera(*this);
    service<IGameEffects>()->letterboxing(0, true);
    service<IGUIManager>()->loadWindow<Talk>()->show(false, "Idle_angry", speaker(), kLine);
    runSeconds(3);
}

GALLERY(SkipTutorialWindow) {
    service<IGUIManager>()->loadWindow<SkipTutorialWindow>()->show();
}

GALLERY(TutorialHand) {
    putPanelsAway();
    // The sheet is spawned among the windows, so the hosts exist before the widgets are loaded
    // onto them.
    const Ref<SceneObject> sheet = spawn(kTargets, GUICanvasGlobalContainer::windowsContainer());
    const Ptr<IGUILoader> loader = service<IGUILoader>();
    loader->loadWidget<TutorialHand>(sheet->findDescendant("HandTarget"))
        ->show(TutorialHand::HandAnimation::Click, TutorialHand::AnchorsPosition::Center, {});
    // The arrow is loaded under its target and also told the target's name; both must mean the
    // same button.
    loader->loadWidget<TutorialArrow>(sheet->findDescendant("ArrowTarget"))->targetElem = "ArrowTarget";
    // The tip has no host: it is placed against the top of the screen, moved 120 units down.
    const Ref<TutorialTip> tip = loader->loadWidget<TutorialTip>();
    tip->show(TutorialTip::ScreenPosition::Top, "Tap the green button to set sail.", {0, -120});
    // The hint is loaded by name as a plain object, so it is switched on, placed and given its
    // text by hand instead of by a show call.
    const Ref<SceneObject> hint = loader->load("TutorialHint", UIType::Widget, sheet->findDescendant("TipTarget"));
    hint->setActive(true);
    RectTransform::of(hint)->setAnchoredPosition({0, -340}); // below its host, whose foot its bottom pivot would cover
    hint->getComponentInChildren<Text>()->setText("Hints stay until you tap them.");
    // Leaves the animations time to get under way, so that the pointers are seen in place.
    runSeconds(0.6f);
}

GALLERY(QuestsWindow) {
    IoCHelper::instantiate<QuestsPresenter>();
}

GALLERY(AchievementsWindow) {
    IoCHelper::instantiate<AchievementsPresenter>();
}

} // namespace tw
