#include "support/game/ScreenTest.h"

#include "base/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/json/IJsonParser.h"
#include "game/core/settings/ISettings.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/views/SafeTimeCounter.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

constexpr char kStageScene[] = R"(
children:
  - {name: Stage, use: Kit/Screen, children: [{use: Kit/Backdrop}]}
)";

/// Longer than a window takes to go.
constexpr float kClosingSeconds = 0.2f;

/// A paying button that has just appeared lets taps pass it by for a moment.
bool buttonsSettled() {
    // A button that is not active and enabled counts as settled, so a hidden one cannot hold up
    // the wait.
    return SceneObject::findAllOfType<ButtonExtended>().all(
        [](const Ref<ButtonExtended>& button) { return !button->isActiveAndEnabled() || button->isSettled(); });
}

standin::Options withProfile(const std::string& profile) {
    standin::Options options;
    options.profile = profile;
    return options;
}

} // namespace

template <class Fixture>
void WithScreens<Fixture>::loadPermanentObjects() {
    // The stage's scene and its entry in the scene map are in place before the permanent objects
    // load, and so before `openStage` asks for the screen by name.
    installSampleData();
    this->addContent({{"Scenes/Stage.scene.yaml", kStageScene}});
    mapScreen("{'scene': 'Stage'}");
    Scenes::loadNow("PermanentObjects");
}

template <class Fixture>
void WithScreens<Fixture>::mapScreen(std::string_view entryJson) {
    service<ISettings>()->sceneMap()->map["tests"].push_back(
        service<IJsonParser>()->deserialize<MappedScene>(entryJson));
}

template <class Fixture>
void WithScreens<Fixture>::openStage() {
    service<IScreenManager>()->pushScreen(kStage);
    Scenes::setActive(Scenes::loadNow(kStage));
    this->runFrames(2);
}

template <class Fixture>
void WithScreens<Fixture>::waitForInterface() {
    // A window on its way out gets time to go first, so that the checks below look at what stays.
    this->runSeconds(kClosingSeconds);
    this->runUntil([this] {
        const Ref<IGUIDialog> window = gui()->currentWindow();
        return !service<IGameEffects>()->inputBlocked() && (!window || window->safeTimer()->isSafe()) &&
               buttonsSettled();
    });
}

template <class Fixture>
std::string WithScreens<Fixture>::topWindowName() const {
    const Ref<IGUIDialog> window = gui()->currentWindow();
    return window ? window->name() : std::string();
}

template <class Fixture>
void WithScreens<Fixture>::checkLooks(const std::string& shotName) {
    // Each failure is added without ending the test, so one run reports all three kinds of fault
    // and still saves the picture.
    for (const std::string& label : this->overflowingLabels()) {
        ADD_FAILURE() << shotName << ": a label leaves its box: " << label;
    }
    for (const std::string& labels : InterfaceChecks::overlappingLabels()) {
        ADD_FAILURE() << shotName << ": a label runs into another: " << labels;
    }
    for (const std::string& label : InterfaceChecks::labelsTooSmall()) {
        ADD_FAILURE() << shotName << ": a label is too small to read: " << label;
    }
    this->saveShot(shotName);
}

// The member templates are defined in this file, so they link only for the fixtures named here;
// another fixture needs a line of its own.
template class WithScreens<StandInTest>;
template class WithScreens<GameTest>;

ScreenTest::ScreenTest(const std::string& profile, const EngineTestOptions& screen)
    : WithScreens(withProfile(profile), GameTestOptions{.engine = screen, .spawnDrivers = false}) {
    loadPermanentObjects();
}

void ScreenTest::startGame() {
    const Ptr<IPlayerState> state = service<IPlayerState>();
    logIn();
    runUntil([&] { return state->inited(); });
    openStage();
}

ScriptedScreenTest::ScriptedScreenTest(const EngineTestOptions& screen)
    : WithScreens(GameTestOptions{.engine = screen, .spawnDrivers = false}) {
    loadPermanentObjects();
}

void ScriptedScreenTest::startGame(std::string_view document) {
    // Called for its effect alone: the model is requested before the push, so that it exists when
    // `game_start` arrives.
    service<IGameModel>();
    server().push("game_start", document);
    openStage();
}

} // namespace tw
