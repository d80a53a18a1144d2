/*
 * Turns the command line into a running game. `describe` ties the options to the fields of
 * `Options`, parsing fills them, and `play` starts the engine, hands the game its modules, loads
 * the first scene and runs the engine. Developer names can be checked only inside `play`, but they
 * fail with the same kind of error as parsing, so `main` answers both alike. The exit status is 0
 * for success or help, 2 for a wrong command line and 1 for another standard exception.
 */
#include "app/Components.h"
#include "app/Modules.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Install.h"
#include "engine/assets/SceneTemplate.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/settings/ISettings.h"
#include "game/devtools/RuntimeGraphicsSettingsMenu.h"
#include "game/devtools/TestBattleScene.h"
#include "game/server/BackEndOptions.h"

#include <CLI/CLI.hpp>
#include <csignal>

namespace tw {
namespace {

constexpr const char* kFirstScene = "bootstrap";
constexpr int kUsageError = 2;
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 16384;

struct Options {
    EngineOptions engine{.window = {.title = "Tidewell"}};
    BackEndOptions backEnd;
    std::string developerScene;
    std::string developerScreen;
    bool graphicsOverlay = false;
};

// A part that is not a number becomes 0 and fails the lower bound. A lone `1280` would fill both
// sides from the same part, which is why the number of parts is checked too.
void readSize(const std::string& size, WindowOptions& window) {
    const std::vector<std::string> sides = text::split(size, 'x');
    window.width = text::tryParseInt(sides.front()).value_or(0);
    window.height = text::tryParseInt(sides.back()).value_or(0);
    // Bounding the shorter side from below and the longer from above covers both: 200x1000 fails
    // on its 200.
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " + std::to_string(kSmallestSide) +
                                                 " to " + std::to_string(kLargestSide));
    }
}

/// The check of an option: what a value needs, or nothing when it has it.
CLI::Validator needing(std::string what, std::function<bool(const std::string&)> holds) {
    // The validator runs during parsing, after this function has returned, so it holds copies of
    // the text and the test. An empty result means that the value passed.
    return {[what, holds](const std::string& value) { return holds(value) ? std::string() : "needs " + what; }, "", ""};
}

// Looks for the opening marker anywhere in the file and does not decode what follows. An
// unreadable file counts as having no certificate, so the user gets the option's own message.
bool holdsCertificate(const std::string& path) {
    constexpr std::string_view kPemCertificate = "-----BEGIN CERTIFICATE-----";
    try {
        return Files::read(path).find(kPemCertificate) != std::string::npos;
    } catch (const Error&) {
        return false;
    }
}

// Not built with `needing`, whose text is fixed: here the reason depends on the folder.
CLI::Validator usableDataFolder() {
    return {[](const std::string& folder) {
                const std::string problem = Device::dataFolderProblem(folder);
                return problem.empty() ? problem : "needs a folder that the game may write, but " + problem;
            },
            "", ""};
}

// Lists each scene before those nested in it, at every depth, so a nested screen can be named too.
void addMappedScreens(const List<Ptr<MappedScene>>& scenes, List<std::string>& names) {
    for (const Ptr<MappedScene>& scene : scenes) {
        names.push_back(scene->scene);
        addMappedScreens(scene->scenes, names);
    }
}

/// Checked once the content is open, which is where screens and scenes are known.
void checkDeveloperNames(const Options& options) {
    if (!options.developerScreen.empty()) {
        List<std::string> screens;
        for (const List<Ptr<MappedScene>>& scenes : TheGame::ioc().getClass<ISettings>()->sceneMap()->map.values()) {
            addMappedScreens(scenes, screens);
        }
        if (!screens.contains(options.developerScreen)) {
            throw CLI::ValidationError("--screen", "needs the name of a screen, such as TestBattleScene");
        }
    }
    // A screen is an entry of the scene map, but a scene is an asset: `TestBattleScene` is looked
    // up as `Scenes/TestBattleScene`.
    if (!options.developerScene.empty() && !Assets::find<SceneTemplate>("Scenes/" + options.developerScene)) {
        throw CLI::ValidationError("--scene", "needs the name of a scene, such as TestBattleScene");
    }
}

// The parser keeps references to these fields and writes through them later, so `options` must
// stay in place until parsing ends.
void describe(CLI::App& commandLine, Options& options) {
    WindowOptions& window = options.engine.window;
    commandLine
        .add_option("--data-dir", options.engine.dataFolder, "Saves and downloads (default: $XDG_DATA_HOME/tidewell)")
        ->type_name("FOLDER")
        ->check(usableDataFolder());
    commandLine
        .add_option_function<std::string>(
            "--size", [&window](const std::string& size) { readSize(size, window); },
            "The window's size (default: 1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    commandLine.add_flag("--headless", window.offscreen, "Run without a display");
    commandLine.add_option("--router", options.backEnd.router, "The back end's start-up router")
        ->type_name("URL")
        ->check(needing("an https address with a host and a port from 1 to 65535, such as https://127.0.0.1:8443",
                        &BackEndOptions::isRouterAddress));
    commandLine.add_option("--ca-file", options.backEnd.caFile, "A certificate to trust, such as the stand-in's")
        ->check(CLI::ExistingFile)
        ->check(needing("a file of PEM certificates", &holdsCertificate));
    commandLine
        .add_option("--inspector", options.backEnd.inspector, "Let the inspection server at this address look in")
        ->type_name("HOST:PORT")
        ->check(
            needing("a host and a port from 1 to 65535, such as 127.0.0.1:9000", &BackEndOptions::isInspectorAddress));
    commandLine.add_flag("--graphics-overlay", options.graphicsOverlay,
                         "Show the frame rate, and a window of graphics settings behind it");
    commandLine.add_option("--scene", options.developerScene, "Start in a developer scene")->type_name("NAME");
    commandLine
        .add_option("--screen", options.developerScreen,
                    "Open a developer screen after the start: TestBattleScene, DeveloperAidsScene, CutsceneTestScene, "
                    "ServiceScene")
        ->type_name("NAME");
}

void play(const Options& options) {
    Engine engine(options.engine);
    Graphics::setRasterizing(!options.engine.window.offscreen);
    installGameComponents();
    TheGame::setModules(allModules());
    options.backEnd.applyTo(TheGame::ioc());
    if (!options.developerScene.empty()) {
        // Nothing is downloaded on the way to a developer scene.
        mountContentBundles();
    }
    // Comes after the bundles are mounted, because scenes are looked up among the assets, and
    // before a scene loads, so that a wrong name stops the run early.
    checkDeveloperNames(options);
    if (!options.developerScreen.empty()) {
        openScreenAfterStart(options.developerScreen);
    }
    if (options.graphicsOverlay) {
        RuntimeGraphicsSettingsMenu::openAfterStart();
    }
    Scenes::loadNow(options.developerScene.empty() ? kFirstScene : options.developerScene);
    engine.run();
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    // A peer that hangs up is an error of that connection, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    tw::Options options;
    CLI::App commandLine("Tidewell, a sea-faring hero RPG", "tidewell");
    tw::describe(commandLine, options);
    try {
        commandLine.parse(argc, argv);
        tw::play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& request) {
        // `exit` prints the help or the error and returns the library's code: 0 for `--help`, 105
        // for a bad `--size`, which becomes 2 here. This handler stands first because a
        // `ParseError` is also a `std::exception`.
        return commandLine.exit(request) == 0 ? EXIT_SUCCESS : tw::kUsageError;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tidewell: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
