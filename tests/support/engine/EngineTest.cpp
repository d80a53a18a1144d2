/*
 * Runs the engine for a test and decides at the end whether the log holds errors that nobody
 * expected. The constructor creates a scratch folder, attaches a listener to the console and only
 * then starts the engine, so messages from its start are recorded too. Time passes only through
 * `runFrames`, which `runSeconds` and `runUntil` call and which moves the manual clock before each
 * engine frame. The listener sorts messages into lists behind one mutex; `expectError` and
 * `takeErrors` remove entries from the error list, and the destructor reports what is left.
 */
#include "support/engine/EngineTest.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Install.h"
#include "engine/assets/Templates.h"
#include "engine/device/Files.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Console.h"

#include <filesystem>
#include <mutex>

namespace tw {

namespace {

std::string makeScratchFolder() {
    // mkdtemp replaces the six X in place, so `path` holds the real folder name afterwards.
    std::string path = std::filesystem::temp_directory_path() / "tidewell-test-XXXXXX";
    if (!mkdtemp(path.data())) {
        throw Error("Cannot create " + path);
    }
    return path;
}

// Matches from the last name upwards, using up the copy in `names`. For "Menu/Play", an object
// Play under Panel under Menu fits: Play is popped, Panel is passed over, Menu is popped and
// nothing is left.
bool fitsPath(const SceneObject* object, std::vector<std::string> names) {
    const auto fits = [&] { return object->name() == names.back() || object->name() == names.back() + "(Clone)"; };
    // The object itself must bear the last name. Without this check the loop would also accept any
    // descendant of a fitting object.
    if (!fits()) {
        return false;
    }
    for (; object && !names.empty(); object = object->parentPointer()) {
        if (fits()) {
            names.pop_back();
        }
    }
    return names.empty();
}

} // namespace

struct EngineTest::Log : virtual Object {
    void add(const ConsoleMessage& message) {
        // Tolerated parts are compared when a message arrives, so a part added later does not
        // clear an error already in `errors`.
        const std::lock_guard lock(mutex);
        all.push_back(message.text);
        const bool isError =
            message.kind == ConsoleMessage::Kind::Error || message.kind == ConsoleMessage::Kind::Exception;
        if (isError && !tolerated.any([&](const std::string& part) { return text::contains(message.text, part); })) {
            errors.push_back(message.text);
        }
    }

    // Guards the lists while messages can arrive. The destructor reads `all` without it, but only
    // after it has removed the listener.
    std::mutex mutex;
    List<std::string> all;
    List<std::string> errors;
    List<std::string> tolerated;
};

EngineTest::EngineTest(const EngineTestOptions& options)
    : _options(options), _scratchFolder(makeScratchFolder()), _log(make<Log>()) {
    // Has to be set before the engine starts, so that SDL picks its dummy driver and needs no
    // sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Console::setPrinting(std::getenv("TIDEWELL_LOG") != nullptr);
    Console::onMessage() += bindWeak(_log, &Log::add);
    restartEngine();
}

EngineTest::~EngineTest() {
    // Stopping comes before the listener is removed, so errors logged while the engine shuts down
    // still fail the test.
    stopEngine();
    Console::onMessage().removeAll(_log.get());
    for (const std::string& error : takeErrors()) {
        ADD_FAILURE() << "Unexpected error in the log: " << error;
    }
    // True also for the failures added just above, so an unexpected error prints the end of the
    // log as well.
    if (HasFailure()) {
        constexpr int kLastLines = 30;
        for (int i = std::max(0, _log->all.count() - kLastLines); i < _log->all.count(); ++i) {
            std::printf("log: %s\n", _log->all[i].c_str());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(_scratchFolder, ignored);
}

void EngineTest::stopEngine() {
    _engine.reset();
}

void EngineTest::restartEngine() {
    // Assigning a new engine to `_engine` would build it before the old one is destroyed; the
    // reset here keeps two from existing at once.
    stopEngine();
    const WindowOptions window{.width = _options.width, .height = _options.height, .offscreen = true};
    _engine = std::make_unique<Engine>(EngineOptions{window, _scratchFolder + "/data", _clock});
    Graphics::setRasterizing(false);
    if (_options.mountBundles) {
        mountContentBundles();
    }
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        beforeFrame();
        // 0.02 s becomes a step of 20 ms.
        _clock->advanceMilliseconds(std::lround(kFrameSeconds * 1000));
        _engine->runFrame();
    }
}

void EngineTest::runSeconds(float seconds) {
    // Rounds to the nearest whole frame: 0.2 s is 10 frames, and less than half a frame runs none.
    runFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is asked before the first frame, so one that already holds costs no time. The
    // default 30 s allow 1500 frames, and it is asked once more after the last.
    for (long left = std::lround(limitSeconds / kFrameSeconds); !condition(); --left) {
        if (left == 0) {
            ADD_FAILURE() << "Still waiting after " << limitSeconds << " s of virtual time";
            return false;
        }
        runFrames();
    }
    return true;
}

Ref<SceneObject> EngineTest::spawn(std::string_view yaml, ObjectArg parent) {
    const Ptr<SceneObject> original = Templates::parse(yaml);
    const Ref<SceneObject> object = instantiate(*original, parent);
    // Gives the instance the template's own name, whatever `instantiate` called it.
    object->setName(original->name());
    return object;
}

void EngineTest::addContent(const std::map<std::string, std::string>& files) {
    // The counter gives each call a folder of its own, so files of an earlier call do not end up
    // in the new bundle.
    const std::string folder = format("{0}/content{1}", _scratchFolder, ++_addedBundles);
    for (const auto& [path, contents] : files) {
        Files::write(folder + "/" + path, contents);
    }
    Assets::mount(AssetBundle::openFolders({folder}));
}

Ref<SceneObject> EngineTest::objectAt(std::string_view path) const {
    const std::vector<std::string> names = text::split(path, '/');
    // If several objects fit, the first one listed is returned.
    for (const Ref<Transform>& transform : SceneObject::findAllOfType<Transform>()) {
        if (fitsPath(transform->object().get(), names)) {
            return transform->object();
        }
    }
    throw Error(format("There is no active object '{0}'", path));
}

Bitmap EngineTest::screenshot() {
    const bool wasRasterizing = Graphics::isRasterizing();
    Graphics::setRasterizing(true);
    // Calls the engine directly rather than `runFrames`, so neither the clock nor `beforeFrame` is
    // involved.
    _engine->runFrame();
    Bitmap picture = Graphics::screenshot();
    Graphics::setRasterizing(wasRasterizing);
    return picture;
}

void EngineTest::saveShot(const std::string& name) {
    if (const char* folder = std::getenv("TIDEWELL_SHOTS")) {
        const std::filesystem::path path = std::filesystem::path(folder) / (name + ".png");
        // The name may contain folders: "shop/open" is saved as open.png in a subfolder shop.
        std::filesystem::create_directories(path.parent_path());
        screenshot().savePng(path);
    } else {
        // The same frames run either way, so taking pictures changes no test.
        _engine->runFrame();
    }
}

void EngineTest::resizeScreen(int width, int height) {
    _engine->window().resize(width, height);
}

void EngineTest::expectError(std::string_view part) {
    const std::lock_guard lock(_log->mutex);
    const int index = _log->errors.findIndex([&](const std::string& error) { return text::contains(error, part); });
    if (index < 0) {
        ADD_FAILURE() << "No error with '" << part << "' was logged";
    } else {
        // Removes one entry only, so an error logged twice has to be expected twice.
        _log->errors.removeAt(index);
    }
}

void EngineTest::tolerateErrors(std::string part) {
    const std::lock_guard lock(_log->mutex);
    _log->tolerated.push_back(std::move(part));
}

int EngineTest::countLogged(std::string_view part) {
    const std::lock_guard lock(_log->mutex);
    // Nothing is ever removed from `all`, so lines from before a restart of the engine count too.
    return _log->all.countIf([&](const std::string& line) { return text::contains(line, part); });
}

List<std::string> EngineTest::takeErrors() {
    const std::lock_guard lock(_log->mutex);
    return std::exchange(_log->errors, {});
}

} // namespace tw
