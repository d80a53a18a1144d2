/*
 * Builds the developers' overlay from a template and keeps it running along two paths. Each frame,
 * frameUpdate measures the frame rate and holds a pause in force. The settings rows are rebuilt by
 * showTab, which takes Choice records from choicesOf and has addRow turn each into option buttons;
 * a click writes through the record and then reads back through it to colour the row. The
 * accessors for the graphics settings call settings() each time, so those rows hold no copy of the
 * data. Opening or closing a layer list flips a flag and rebuilds the current tab.
 */
#include "game/devtools/RuntimeGraphicsSettingsMenu.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/graphics/effects/ImageEffectsChoices.h"
#include "game/graphics/quality/GraphicsSettings.h"
#include "game/graphics/quality/RuntimeGraphicsSettings.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <cmath>

namespace tw {

TW_ENUM_VALUES(RuntimeGraphicsSettingsMenu::Tab, General, ImageEffects, Ocean, Character, Camera);
TW_FIELDS(RuntimeGraphicsSettingsMenu, _fpsButton, _fpsText, _window, _pauseButton, _pauseText, _guiButton, _guiText,
          _tabs, _tabTemplate, _content, _rowTemplate);

namespace {

using Data = GraphicsSettings::Data;
using Tab = RuntimeGraphicsSettingsMenu::Tab;

constexpr float kSlowFps = 10;
constexpr float kSmoothFps = 30;
constexpr float kMillisecondsInSecond = 1000;
/// Above the windows, the tooltips and the message boxes.
constexpr int kOverlaySorting = static_cast<int>(GUIConstant::Sorting::MessageBoxWindow) + 10;
// The order matters: boolChoice reads and writes false as index 0 and true as index 1.
constexpr const char* kOffOn[] = {"Off", "On"};
constexpr int kOptionsPerLine = 4;
constexpr float kRowHead = 88;
constexpr float kOptionLine = 148;
constexpr float kRowFoot = 16;
constexpr Tab kTabs[] = {Tab::General, Tab::ImageEffects, Tab::Ocean, Tab::Character, Tab::Camera};

// Fills in default settings when the service has none yet, because the accessors dereference the
// result without a check. Showing the General tab already reads through here, so creating the
// overlay is enough to trigger it.
Ptr<Data> settings() {
    const Ptr<IRuntimeGraphicsSettings> runtime = service<IRuntimeGraphicsSettings>();
    if (!runtime->graphicsSettings()) {
        runtime->initSettings(Data());
    }
    return runtime->graphicsSettings();
}

// Keeps the order of the given values, so a name's index is also its value's index in an
// enumChoice made from the same list.
template <class E>
List<std::string> namesOf(std::initializer_list<E> values) {
    List<std::string> names;
    for (const E value : values) {
        names.push_back(enumName(value));
    }
    return names;
}

/// A choice among the values of an enumeration field, by their places in `values`.
template <class E>
auto enumChoice(E Data::*field, std::initializer_list<E> values) {
    // The lambdas outlive the call, while an initializer_list only points at an array owned by the
    // caller's scope, so the values are copied into a list that both lambdas capture.
    const List<E> list(values.begin(), values.end());
    // A stored value that is not among the offered ones is shown as the first option; nothing is
    // written until an option is clicked.
    return std::pair{[field, list] { return std::max(list.indexOf(settings().get()->*field), 0); },
                     [field, list](int index) { settings().get()->*field = list[index]; }};
}

auto boolChoice(bool Data::*field) {
    return std::pair{[field] { return settings().get()->*field ? 1 : 0; },
                     [field](int index) { settings().get()->*field = index == 1; }};
}

/// The layers that have a name, in layer order.
List<int> namedLayers() {
    List<int> layers;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (!Layers::nameOf(layer).empty()) {
            layers.push_back(layer);
        }
    }
    return layers;
}

std::string onOff(bool on) {
    return on ? "On" : "Off";
}

} // namespace

namespace {

// Carries the subscription to its own handler, so that the handler can end it.
struct OverlayOpener : virtual Object {
    void open() {
        // Dropping the subscription at the first event makes this a one-time opening: later
        // mission loads do not reach the opener.
        subscription->Dispose();
        RuntimeGraphicsSettingsMenu::open();
    }

    Ptr<IDisposable> subscription;
};

} // namespace

void RuntimeGraphicsSettingsMenu::openAfterStart() {
    const Ptr<OverlayOpener> opener = make<OverlayOpener>();
    opener->subscription = service<IEventDispatcher>()->addEventListener(GlobalEventsName::MissionLoaded,
                                                                         bind(opener, &OverlayOpener::open));
}

void RuntimeGraphicsSettingsMenu::open() {
    if (SceneObject::findOfType<RuntimeGraphicsSettingsMenu>()) {
        return;
    }
    const Ref<SceneObject> overlay = Templates::instantiate(TemplateName, GUICanvasGlobalContainer::globalCanvas());
    overlay->keepAcrossScenes();
}

// Both numbers get two decimals: 60 gives "FPS: 60.00 ms: 16.67". A rate of zero or less shows
// 0.00 milliseconds instead of dividing by it.
std::string RuntimeGraphicsSettingsMenu::fpsLine(float framesPerSecond) {
    return format("FPS: {0} ms: {1}", format("{0:F2}", framesPerSecond),
                  format("{0:F2}", framesPerSecond > 0 ? kMillisecondsInSecond / framesPerSecond : 0.0f));
}

// The limits belong to the better colour: exactly 10 is yellow and exactly 30 is green.
Color RuntimeGraphicsSettingsMenu::fpsColor(float framesPerSecond) {
    if (framesPerSecond < kSlowFps) {
        return Color::red();
    }
    return framesPerSecond < kSmoothFps ? Color::yellow() : Color::green();
}

void RuntimeGraphicsSettingsMenu::whenCreated() {
    Component::whenCreated();
    // With its own sorting order the overlay's canvas is no longer ordered by the canvas it is
    // placed under, which keeps its buttons above the game's windows.
    if (const Ref<Canvas> canvas = object()->getComponent<Canvas>()) {
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(kOverlaySorting);
    }
    // The tab and row templates stay in the tree only as sources for copies, so they are hidden
    // here and each copy is switched on after it is made.
    _tabTemplate->object()->setActive(false);
    _rowTemplate->setActive(false);
    _window->setActive(false);
    // Starting from a full interval makes the first reading an average over half a second rather
    // than over a single frame.
    timeleft = updateInterval;
    _fpsButton->onClick += bind(this, &RuntimeGraphicsSettingsMenu::toggleWindow);
    _pauseButton->onClick += bind(this, [this] { setPaused(!_isPaused); });
    _guiButton->onClick += bind(this, [this] { setGuiEnabled(!_guiEnabled); });
    for (const Tab tab : kTabs) {
        const Ref<Button> button = instantiate(_tabTemplate, _tabs);
        button->object()->setActive(true);
        // showTab finds the buttons again by this name to colour them, so the buttons have to be
        // made and named before the first showTab below.
        button->object()->setName(enumName(tab));
        button->object()->getComponentInChildren<Text>()->setText(enumName(tab));
        button->onClick += bind(this, [this, tab] { showTab(tab); });
    }
    refreshSwitches();
    showTab(Tab::General);
}

void RuntimeGraphicsSettingsMenu::frameUpdate() {
    const float frame = Time::unscaledDeltaTime();
    // A frame of zero length is left out, as its rate would be a division by zero.
    if (frame > 0) {
        timeleft -= frame;
        accum += Time::timeScale() / frame;
        ++frames;
    }
    if (timeleft <= 0 && frames > 0) {
        // This is the mean of the single frames' rates, not frames divided by elapsed time: at
        // normal time scale, frames of 20 ms and 50 ms count as 50 and 20 and give 35.
        const float fps = accum / static_cast<float>(frames);
        _currentFps = fpsLine(fps);
        _fpsText->setColor(fpsColor(fps));
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
    }
    // The button is labelled with what a click will do to the window, followed by the latest
    // reading. Until the first interval has passed, the reading is empty.
    _fpsText->setText(format("{0} {1}", _enabled ? "Disable" : "Enable", _currentFps));
    // Whatever else sets the time scale meanwhile, a paused game stays paused. Off, the overlay leaves the scale alone
    // after its switch has set it back to 1: forcing 1 every frame would undo the game's own pauses.
    if (_isPaused) {
        Time::setTimeScale(0);
    }
}

bool RuntimeGraphicsSettingsMenu::isWindowShown() const {
    return _enabled;
}

// Only visibility changes. The rows are kept while the window is hidden, and their marks are not
// read again when it reopens; a click in a row or a showTab call does that.
void RuntimeGraphicsSettingsMenu::toggleWindow() {
    _enabled = !_enabled;
    _window->setActive(_enabled);
}

void RuntimeGraphicsSettingsMenu::setPaused(bool paused) {
    _isPaused = paused;
    Time::setTimeScale(paused ? 0 : 1);
    refreshSwitches();
}

void RuntimeGraphicsSettingsMenu::setGuiEnabled(bool enabled) {
    _guiEnabled = enabled;
    const Ref<Canvas> own = object()->getComponent<Canvas>();
    for (const Ref<Canvas>& canvas : SceneObject::findAllOfType<Canvas>(true)) {
        // The overlay's own canvas and those beneath the menu are passed over; otherwise turning
        // the interface off would also hide the button that turns it back on.
        if (canvas != own && !canvas->object()->getComponentInParent<RuntimeGraphicsSettingsMenu>(true)) {
            canvas->setEnabled(enabled);
        }
    }
    refreshSwitches();
}

void RuntimeGraphicsSettingsMenu::refreshSwitches() {
    _pauseText->setText("Pause: " + onOff(_isPaused));
    _guiText->setText("GUI: " + onOff(_guiEnabled));
}

// The tabs

List<RuntimeGraphicsSettingsMenu::Choice> RuntimeGraphicsSettingsMenu::choicesOf(Tab tab) {
    using AA = GraphicsSettings::AntiAliasing;
    using Down = GraphicsSettings::GeneralDownsample;
    using Fps = GraphicsSettings::TargetFps;
    using Blur = BlurFilter;
    using EffectsDown = EffectsDownsample;
    using Rt = GraphicsSettings::OceanRTSize;
    const List<std::string> offOn(std::begin(kOffOn), std::end(kOffOn));
    // Joins a label and names with an accessor pair from enumChoice or boolChoice: first reads the
    // chosen index, second writes it.
    const auto make = [](std::string label, List<std::string> names, auto access) {
        return Choice{std::move(label), std::move(names), access.first, access.second};
    };
    const auto toggle = [&](std::string label, bool Data::*field) {
        return make(std::move(label), offOn, boolChoice(field));
    };
    // Character has no case of its own, so its tab falls to the default and shows no rows.
    switch (tab) {
    case Tab::General: {
        const auto aa = {AA::None, AA::Multisampling2x, AA::Multisampling4x, AA::Multisampling8x};
        const auto down = {Down::Native, Down::Downsample2x2, Down::Downsample4x4};
        const auto fps = {Fps::Fps30, Fps::Fps60};
        Choice target = make("Target Frame Rate", namesOf(fps), enumChoice(&Data::GeneralTargetFps, fps));
        // The original setter is copied out before target.set is replaced. The new one stores the
        // choice first and then passes the stored enumerator's number to the engine as the frame
        // rate, so the change takes effect at once.
        const auto setFps = target.set;
        target.set = [setFps](int index) {
            setFps(index);
            Application::setTargetFrameRate(static_cast<int>(settings()->GeneralTargetFps));
        };
        return {make("Antialiasing", namesOf(aa), enumChoice(&Data::GeneralAntiAliasing, aa)),
                make("General Downsample", namesOf(down), enumChoice(&Data::GeneralDownsample, down)), target};
    }
    case Tab::ImageEffects: {
        const auto blur = {Blur::Gaussian7x7,   Blur::Gaussian9x9,   Blur::Gaussian11x11,
                           Blur::Gaussian13x13, Blur::Gaussian15x15, Blur::Gaussian17x17,
                           Blur::Kawase2Pass,   Blur::Kawase3Pass,   Blur::Kawase4Pass};
        const auto down = {EffectsDown::Downsample2x2, EffectsDown::Downsample4x4};
        return {toggle("Bloom Enabled", &Data::BloomEnabled),
                toggle("Color Grading Enabled", &Data::ColorGradingEnabled),
                toggle("Dirty Lense Enabled", &Data::DirtyLenseEnabled),
                toggle("DOF Enabled", &Data::DoFEnabled),
                toggle("DOF Near Middle Blur Enabled", &Data::DoFENearMiddleBlurEnabled),
                make("Image Effects Blur Filter", namesOf(blur), enumChoice(&Data::ImageEffectsBlurFilter, blur)),
                make("Image Effects Downsample", namesOf(down), enumChoice(&Data::ImageEffectsDownsample, down))};
    }
    case Tab::Ocean: {
        const auto size = {Rt::Full, Rt::Half};
        return {layerList(
                    "Ocean Reflection Layer Mask", [] { return settings()->OceanReflectionLayerMask; },
                    [](int mask) { settings()->OceanReflectionLayerMask = mask; },
                    &RuntimeGraphicsSettingsMenu::_isOceanReflectionLayerMaskExpanded),
                make("Ocean RT Size", namesOf(size), enumChoice(&Data::OceanRTSize, size)),
                toggle("Ocean Reflections Override", &Data::OceanReflectionOverride)};
    }
    case Tab::Camera: {
        // The camera is looked up each time the tab is built, so showing the tab again after a
        // scene change picks up the new one. Without image effects or a camera the tab is empty.
        const Ref<ImageEffects> effects = SceneObject::findOfType<ImageEffects>();
        const Ref<Camera> camera = effects ? effects->MainCamera : nullptr;
        if (!camera) {
            return {};
        }
        // The camera may go with its scene while the list is open; then the list edits nothing.
        return {layerList(
            "Main Camera Culling Mask", [camera] { return camera ? camera->cullingMask.bits : 0; },
            [camera](int mask) {
                if (camera) {
                    camera->cullingMask = mask;
                }
            },
            &RuntimeGraphicsSettingsMenu::_isMainCameraCullingMaskExpanded)};
    }
    default:
        return {};
    }
}

RuntimeGraphicsSettingsMenu::Choice
RuntimeGraphicsSettingsMenu::layerList(std::string label, std::function<int()> get, std::function<void(int)> set,
                                       bool RuntimeGraphicsSettingsMenu::*expanded) const {
    // The open state and the layers are fixed when the record is made. That holds because a change
    // of the flag goes with a rebuild of the tab, which makes a new record.
    const bool open = this->*expanded;
    const List<int> layers = open ? namedLayers() : List<int>();
    Choice choice{label, {open ? "Hide" : "Show"}, {}, {}, {}, expanded};
    choice.title = format("({0}) {1}", open ? "Hide" : "Show", label);
    for (const int layer : layers) {
        choice.names.push_back(std::string(Layers::nameOf(layer)));
    }
    // No single index is chosen in a mask, and the row asks marked instead of this whenever marked
    // is set.
    choice.get = [] { return -1; };
    // Index 0 is the Show/Hide option, so the layers start at index 1 and layers[index - 1]
    // belongs to names[index].
    choice.marked = [open, layers, get](int index) {
        return index == 0 ? open : Layers::contains(get(), layers[index - 1]);
    };
    // Flips one bit of the mask as it is at the click, leaving the others alone: with mask 5
    // (layers 0 and 2), choosing layer 2 gives 1, and choosing it again gives 5. Index 0 names no
    // layer and changes nothing.
    choice.set = [layers, get, set](int index) {
        if (index > 0) {
            set(get() ^ (1 << layers[index - 1]));
        }
    };
    return choice;
}

void RuntimeGraphicsSettingsMenu::showTab(Tab tab) {
    _currentTab = tab;
    // The old list is swapped out before the loop, leaving _rows empty for addRow to fill. A row
    // that has already gone is skipped.
    for (const Ref<SceneObject>& row : std::exchange(_rows, {})) {
        if (row) {
            row->destroy();
        }
    }
    for (const Choice& choice : choicesOf(tab)) {
        addRow(choice);
    }
    for (const Tab each : kTabs) {
        if (const Ref<SceneObject> button = _tabs->object()->findDescendant(enumName(each))) {
            button->getComponentInChildren<Image>()->setColor(each == tab ? GUIConstant::ColorAction()
                                                                          : Color::white());
        }
    }
}

void RuntimeGraphicsSettingsMenu::addRow(const Choice& choice) {
    const Ref<SceneObject> row = instantiate(_rowTemplate, _content);
    row->setActive(true);
    // Rounds up to whole lines of four options: the nine blur filters give (9 + 3) / 4 = 3 lines,
    // and so a height of 88 + 3 * 148 + 16 = 548.
    const int lines = (choice.names.count() + kOptionsPerLine - 1) / kOptionsPerLine;
    GUIUtils::setHeight(RectTransform::of(row), kRowHead + static_cast<float>(lines) * kOptionLine + kRowFoot);
    row->setName(choice.label);
    _rows.push_back(row);
    row->findDescendant("Label")->getComponent<Text>()->setText(choice.title.empty() ? choice.label : choice.title);
    const Ref<SceneObject> options = row->findDescendant("Options");
    const Ref<SceneObject> optionTemplate = options->findDescendant("Option");
    optionTemplate->setActive(false);
    // Shared, because mark is copied into each button's handler while the list is still being
    // filled; every copy must see all the buttons of the row, not those present when it was
    // copied.
    const auto buttons = std::make_shared<List<Ref<Button>>>();
    const auto mark = [buttons, get = choice.get, marked = choice.marked] {
        for (int index = 0; index < buttons->count(); ++index) {
            const bool chosen = marked ? marked(index) : index == get();
            (*buttons)[index]->object()->getComponentInChildren<Image>()->setColor(chosen ? GUIConstant::ColorAction()
                                                                                          : Color::white());
        }
    };
    for (int index = 0; index < choice.names.count(); ++index) {
        const Ref<Button> option = instantiate(optionTemplate->getComponent<Button>(), options);
        option->object()->setActive(true);
        option->object()->setName(choice.names[index]);
        option->object()->getComponentInChildren<Text>()->setText(choice.names[index]);
        buttons->push_back(option);
        // The first option of a layer list opens or closes it. Rebuilding the tab replaces this
        // row, so there is nothing to mark afterwards, and the ordinary handler is skipped.
        if (choice.expanded && index == 0) {
            option->onClick += bind(this, [this, expanded = choice.expanded] {
                this->*expanded = !(this->*expanded);
                showTab(_currentTab);
            });
            continue;
        }
        // The setting is written before the row is marked, since mark reads the stored value back;
        // the colours show what was kept, not what was clicked.
        option->onClick += bind(this, [set = choice.set, index, mark] {
            set(index);
            mark();
        });
    }
    mark();
}

} // namespace tw
