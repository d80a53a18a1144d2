#pragma once

#include "base/Clock.h"
#include "engine/math/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace tw {

class Engine;
class Text;

struct EngineTestOptions {
    int width = 1024;
    int height = 768;
    /// Off for tests in which the client downloads its bundles.
    bool mountBundles = true;
};

/// The real engine, offscreen, on a virtual clock and with a data folder of its own. It runs from the fixture's
/// construction on. Frames are rasterised only for screenshots. An error in the log that no test expected fails it.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrameSeconds = 0.02f;

    void runFrames(int count = 1);
    void runSeconds(float seconds);
    /// Fails the test, and returns false, when so much virtual time passes first.
    bool runUntil(const std::function<bool()>& condition, float limitSeconds = 30);
    const Ptr<ManualClock>& clock() const { return _clock; }

    /// A live object from template text.
    Ref<SceneObject> spawn(std::string_view yaml, ObjectArg parent = nullptr);
    /// Mounts files, by path with extension, as a bundle.
    void addContent(const std::map<std::string, std::string>& files);
    /// The active object at a path of names, each at any depth below the one before; throws when there is none.
    Ref<SceneObject> objectAt(std::string_view path) const;

    // The player's hands. Touches are reported as the window would and find their way through the raycasters. A gesture
    // on a path first waits a few seconds for that object, a graphic or a collider, to be there and uncovered; it
    // throws, saying what is in the way, if it stays out of reach. Points and distances are screen pixels.
    bool canTap(std::string_view path);
    /// Whether a tap there is taken now: it reaches the object, and no order of an earlier tap holds it still.
    bool takesTaps(std::string_view path);
    /// A point at which a touch reaches the object.
    Vec2 pointOn(std::string_view path);
    Vec2 pointOn(const Ref<SceneObject>& object);
    void tap(std::string_view path) { tapAt(pointOn(path)); }
    void tap(const Ref<SceneObject>& object) { tapAt(pointOn(object)); }
    void tapAt(Vec2 point);
    void hold(std::string_view path, float seconds);
    /// The finger rests before it lifts, so that nothing coasts on; that of `flick` does not.
    void drag(std::string_view path, Vec2 distance);
    void flick(std::string_view path, Vec2 distance);
    void dragBetween(Vec2 from, Vec2 to, float seconds = 0.2f, float restSeconds = 0);
    /// Two fingers that end `factor` times as far apart as they began.
    void pinch(std::string_view path, float factor);
    void turnWheel(std::string_view path, float notches);
    /// Taps the input field and replaces its text; `pressEnter` then finishes the keyboard.
    void type(std::string_view path, std::string_view text);
    void pressEnter();
    void pressBack();

    /// What the label on the object, or the first one below it, shows, without tags.
    std::string textAt(std::string_view path) const;
    /// Whether any visible label contains the text.
    bool showsText(std::string_view part) const;
    /// The path and text of each visible label that leaves its box or is cut by the screen's edge, and of each that
    /// an ellipsis cuts short while it shows the game's own words: only what players wrote, which a label shows with
    /// its tags off, may be shortened to its room.
    List<std::string> overflowingLabels();
    /// The labels that show: active, with text, not transparent, and under enabled canvases.
    static List<Ref<Text>> visibleLabels();
    /// The box round a label's lines as drawn, in screen pixels, cut to the masks above it.
    static Rect shownBoxOf(const Text& label);

    /// Draws a frame in which no time passes.
    Bitmap screenshot();
    /// Saves a screenshot as "<name>.png" when TIDEWELL_SHOTS names a folder (`./dev shots`).
    void saveShot(const std::string& name);
    void resizeScreen(int width, int height);

    /// Fails unless an error that contains the text was logged; the oldest such error no longer counts.
    void expectError(std::string_view part);
    /// From now on, errors that contain this text do not count: for those that a sound run logs too.
    void tolerateErrors(std::string part);
    /// How many lines logged so far, counted or tolerated, contain the text.
    int countLogged(std::string_view part);
    /// The errors logged so far, which then no longer count.
    List<std::string> takeErrors();

protected:
    explicit EngineTest(const EngineTestOptions& options = {});
    ~EngineTest() override;

    /// For a fixture that must let something settle before virtual time moves on.
    virtual void beforeFrame() {}
    /// Quits and destroys all objects now, for a fixture whose members must outlive them.
    void stopEngine();
    /// Quits, and starts another engine on the same data folder and clock.
    void restartEngine();
    /// A folder that goes with the test.
    const std::string& scratchFolder() const { return _scratchFolder; }

private:
    struct Log;

    EngineTestOptions _options;
    std::string _scratchFolder;
    Ptr<ManualClock> _clock = make<ManualClock>();
    Ptr<Log> _log;
    std::unique_ptr<Engine> _engine;
    int _addedBundles = 0;
};

} // namespace tw
