#include "support/game/InterfaceChecks.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/topbar/CurrencyItem.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGUIView.h"
#include "game/gui/core/localized/GUIFontLocalized.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/map/labels/Label.h"
#include "support/engine/EngineTest.h"

#include <algorithm>
#include <cmath>

namespace tw::InterfaceChecks {
namespace {

constexpr const char* kRovingLabels[] = {"RewardBlender/", "SceneObjectLabels/"};
/// Besides the roving ones, labels that stand over others by design: a speech bubble over a list of players.
constexpr const char* kFloatingLabels[] = {"RewardBlender/", "SceneObjectLabels/", "TauntBubble/"};

std::string describe(const UiComponent& component) {
    const Ref<RectTransform> rect = component.rectTransform();
    const Rect box = rect ? rect->screenRect() : Rect{};
    std::string value = std::to_string(std::lround(box.x)) + "," + std::to_string(std::lround(box.y)) + "," +
                        std::to_string(std::lround(box.width)) + "," + std::to_string(std::lround(box.height));
    if (const auto* label = dynamic_cast<const Text*>(&component)) {
        value += " " + label->shownText();
    }
    if (const auto* image = dynamic_cast<const Image*>(&component)) {
        value += " sprite " + std::to_string(image->sprite() ? image->sprite()->id() : 0);
    }
    if (const auto* toggle = dynamic_cast<const Toggle*>(&component)) {
        value += toggle->isOn() ? " on" : " off";
    }
    if (const auto* field = dynamic_cast<const InputField*>(&component)) {
        value += field->isFocused() ? " focused" : "";
    }
    if (const auto* control = dynamic_cast<const Selectable*>(&component)) {
        value += control->isInteractable() ? " interactable" : " idle";
    }
    return value;
}

/// The box of a line stands above and below its letters; this much of a line's height on either side is only room.
constexpr float kLineRoom = 0.2f;
/// Screen pixels by which two boxes may touch: a letter's side bearing.
constexpr float kTouchPixels = 2;
/// How far, in screen pixels, two boxes must reach into each other to be seen to: less is a near miss.
constexpr float kDepthPixels = 4;
/// The opacity from which a picture hides what lies under it.
constexpr float kSolid = 0.5f;
/// The part of the screen above which a control is a ground rather than a button.
constexpr float kGroundShare = 0.25f;
/// The part of a control's box on each side that its rounded corners and shadow take.
constexpr float kCornerShare = 0.08f;

bool laidOut(const Text& label) {
    return label.canvas() && label.canvas()->rootCanvas()->mode() != CanvasMode::World &&
           std::none_of(std::begin(kFloatingLabels), std::end(kFloatingLabels),
                        [&](const char* roving) { return text::contains(label.object()->path(), roving); });
}

/// The part of a label's box that its letters take.
Rect lettersOf(const Text& label) {
    const Rect box = EngineTest::shownBoxOf(label);
    const float room = box.height / float(std::max(1, label.lineCount())) * kLineRoom;
    return {box.x + kTouchPixels, box.y + room, box.width - 2 * kTouchPixels, box.height - 2 * room};
}

std::string describeLabel(const Text& label) {
    return format("{0} '{1}'", label.object()->path(), label.shownText());
}

/// A label or a control as the overlap check sees it.
struct Shown {
    Ref<SceneObject> object;
    Ref<SceneObject> window;
    Rect box;
    std::string description;
    bool isLabel = false;
};

Ref<SceneObject> windowOf(const UiComponent& component) {
    const Ref<GUIDialog> window = component.getComponentInParent<GUIDialog>();
    return window ? window->object() : nullptr;
}

/// A control that a player sees and may tap, by the box of its picture less the rounding of its corners. A name that
/// takes taps is its own label, and a control as large as a good part of the screen is a ground that closes on a tap,
/// which things stand on by design.
std::optional<Shown> shownControl(const Selectable& control) {
    const Ref<Image> picture = control.targetGraphic().as<Image>();
    if (!control.isActiveAndEnabled() || !control.isInteractable() || !picture || !picture->isActiveAndEnabled() ||
        picture->color().a * picture->tint().a * CanvasGroup::alphaOf(*picture->object()) < kSolid ||
        !picture->canvas() || picture->canvas()->rootCanvas()->mode() == CanvasMode::World) {
        return std::nullopt;
    }
    Rect box = picture->rectTransform()->screenRect();
    for (const Ref<RectMask>& mask : picture->object()->getComponentsInParent<RectMask>()) {
        if (mask->isActiveAndEnabled()) {
            box = box.intersection(mask->rectTransform()->screenRect());
        }
    }
    const Vec2 screen = Screen::size();
    if (box.width * box.height > kGroundShare * screen.x * screen.y) {
        return std::nullopt;
    }
    const Vec2 corner = box.size() * kCornerShare;
    box = {box.x + corner.x, box.y + corner.y, box.width - 2 * corner.x, box.height - 2 * corner.y};
    return Shown{control.object(), windowOf(control), box, format("the control {0}", control.object()->path()), false};
}

/// Whether a solid picture on the way from `top` up to `common` hides the box, as a confirmation laid over a list hides
/// the list below it.
bool hidden(const Rect& box, const Ref<SceneObject>& top, const Ref<SceneObject>& common) {
    for (Ref<SceneObject> step = top->parent(); step && step != common; step = step->parent()) {
        const Ref<Image> picture = step->getComponent<Image>();
        if (picture && picture->isActiveAndEnabled() && picture->color().a * picture->tint().a >= kSolid) {
            const Rect cover = picture->rectTransform()->screenRect();
            if (cover.intersection(box) == box) {
                return true;
            }
        }
    }
    return false;
}

Ref<SceneObject> commonAncestor(const Ref<SceneObject>& one, const Ref<SceneObject>& other) {
    for (Ref<SceneObject> step = one; step; step = step->parent()) {
        if (other->isChildOf(step)) {
            return step;
        }
    }
    return nullptr;
}

/// Labels and controls of one window only: what stands outside windows (the top bar, a screen's own labels) is laid out
/// once for all. A label beside its control under one parent is its caption, laid on it by design.
bool runInto(const Shown& one, const Shown& other) {
    if (!one.window || one.window != other.window || one.object->isChildOf(other.object) ||
        other.object->isChildOf(one.object) || one.object->parent() == other.object->parent() ||
        !one.box.overlaps(other.box)) {
        return false;
    }
    const Rect both = one.box.intersection(other.box);
    if (both.width < kDepthPixels || both.height < kDepthPixels) {
        return false;
    }
    const Ref<SceneObject> common = commonAncestor(one.object, other.object);
    return !hidden(both, other.object, common) && !hidden(both, one.object, common);
}

} // namespace

bool looksLikeKey(const std::string& shown) {
    const List<std::string> parts = text::split(shown, "/");
    return parts.count() > 1 && parts.all([](const std::string& part) {
        return !part.empty() && part[0] >= 'a' && part[0] <= 'z' && std::all_of(part.begin(), part.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        });
    });
}

bool leavesAPlace(const std::string& shown) {
    for (std::size_t open = shown.find('{'); open != std::string::npos; open = shown.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < shown.size() && shown[end] >= '0' && shown[end] <= '9') {
            ++end;
        }
        if (end > open + 1 && end < shown.size() && shown[end] == '}') {
            return true;
        }
    }
    return false;
}

namespace {

/// A label kept at a scale of nothing, as a pattern for a copy to fill (the gear's announcement), shows no one.
bool hasSize(const Text& label) {
    return !RectTransform::of(label.object())->screenRect().empty();
}

} // namespace

bool isChosenTab(const std::string& path) {
    return text::endsWith(path, "_Selected");
}

Snapshot snapshot(IGUIManager& gui) {
    Snapshot shot;
    std::map<std::string, int> seen;
    for (const Ref<UiComponent>& component : SceneObject::findAllOfType<UiComponent>()) {
        std::string key = component->object()->path() + " " + component->fields().type->name();
        key += "#" + std::to_string(seen[key]++);
        shot[key] = describe(*component);
    }
    shot["@screens"] = text::join(gui.screenNamesStack(), ",");
    List<std::string> windows;
    for (const Ref<IGUIDialog>& window : gui.openWindows()) {
        windows.push_back(window->name());
    }
    shot["@windows"] = text::join(windows, ",");
    shot["@url"] = Device::lastOpenedUrl();
    return shot;
}

std::set<std::string> differences(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> keys;
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        if (found == after.end() || found->second != value) {
            keys.insert(key);
        }
    }
    for (const auto& [key, value] : after) {
        if (!before.contains(key)) {
            keys.insert(key);
        }
    }
    return keys;
}

List<std::string> overlappingLabels() {
    Canvas::forceUpdateCanvases();
    List<Shown> shown;
    for (const Ref<Text>& label : EngineTest::visibleLabels()) {
        if (laidOut(*label)) {
            shown.push_back({label->object(), windowOf(*label), lettersOf(*label), describeLabel(*label), true});
        }
    }
    for (const Ref<Selectable>& control : SceneObject::findAllOfType<Selectable>()) {
        if (const std::optional<Shown> seen = shownControl(*control)) {
            shown.push_back(*seen);
        }
    }
    shown = shown.filter([](const Shown& one) { return !one.box.empty(); });
    List<std::string> faults;
    for (int first = 0; first < shown.count(); ++first) {
        for (int second = first + 1; second < shown.count(); ++second) {
            const Shown& one = shown[first];
            const Shown& other = shown[second];
            if ((one.isLabel || other.isLabel) && runInto(one, other)) {
                faults.push_back(one.description + " runs into " + other.description);
            }
        }
    }
    return faults;
}

namespace {

/// The least size of type, in the units of the interface, that a player reads at arm's length.
constexpr float kLeastFontSize = 34;
/// Rounding to whole sizes of glyphs may take this much off.
constexpr float kFontSizeRounding = 0.5f;

/// The least size in the current locale: a script whose glyphs fill more of the em may draw every size smaller by the
/// factor that its fonts' settings give, and is held to the same share of it.
float leastFontSize() {
    const Ptr<FontsLocalizationSettingsGroup> fonts =
        GUIFontLocalized::getSettings(service<ILocalization>()->currentLocale());
    return kLeastFontSize * std::min(1.0f, fonts ? fonts->fontSize : 1.0f);
}

/// The size at which a label's letters are drawn, in the interface's units: its fitted size through whatever scales
/// its parents add.
float shownFontSize(const Text& label) {
    const Ref<RectTransform> rect = label.rectTransform();
    const float localHeight = rect->rect().height;
    const float scaleFactor = label.canvas()->rootCanvas()->scaleFactor();
    if (localHeight <= 0 || scaleFactor <= 0) {
        return label.fittedFontSize();
    }
    return label.fittedFontSize() * rect->screenRect().height / localHeight / scaleFactor;
}

} // namespace

List<std::string> labelsTooSmall() {
    Canvas::forceUpdateCanvases();
    const float least = leastFontSize();
    List<std::string> faults;
    for (const Ref<Text>& label : EngineTest::visibleLabels()) {
        if (!laidOut(*label) || !windowOf(*label) || !hasSize(*label)) {
            continue;
        }
        const float size = shownFontSize(*label);
        if (size < least - kFontSizeRounding) {
            faults.push_back(format("{0} is drawn at {1} units", describeLabel(*label), int(std::lround(size))));
        }
    }
    return faults;
}

List<std::string> amountsUnderTheSmallestText() {
    Canvas::forceUpdateCanvases();
    const float pixelsPerUnit = Screen::size().y / Canvas::kReferenceHeight;
    List<std::string> faults;
    for (const Ref<CurrencyItem>& counter : SceneObject::findAllOfType<CurrencyItem>()) {
        const Ref<SceneObject> value = counter->object()->findDescendant("_value");
        const Ref<Text> amount = value ? value->getComponent<Text>() : nullptr;
        if (!amount || !amount->object()->activeInHierarchy() || amount->shownText().empty()) {
            continue;
        }
        const Ref<RectTransform> box = amount->rectTransform();
        const float drawnScale = box->screenRect().height / box->rect().height;
        const float shown = amount->fittedFontSize() * drawnScale / pixelsPerUnit;
        if (shown < kLeastFontSize - kFontSizeRounding) {
            faults.push_back(format("{0}: '{1}' is drawn {2} units high", amount->object()->path(), amount->shownText(),
                                    std::lround(shown)));
        }
    }
    return faults;
}

namespace {

/// Rounding of the scales and of the layout's fractions of a pixel may take this much off a hit area.
constexpr float kTargetRounding = 1;

/// Whether a component hears a tap: a control that does something with it, or any other that listens for a press or a
/// click. A control that is not interactable takes its touches and ignores them, and so do the effects beside it.
bool takesTaps(const Component& component) {
    if (!component.isActiveAndEnabled()) {
        return false;
    }
    if (const auto* control = dynamic_cast<const Selectable*>(&component)) {
        return control->isInteractable();
    }
    const Ref<Selectable> control = component.object()->getComponent<Selectable>();
    return (!control || control->isInteractable()) && (dynamic_cast<const IPointerClickHandler*>(&component) ||
                                                       dynamic_cast<const IPointerDownHandler*>(&component));
}

/// Whether a component would take a tap that reaches it, whether or not it does anything with it: the event stops
/// there.
bool catchesTaps(const Component& component) {
    return component.isActiveAndEnabled() && (dynamic_cast<const IPointerClickHandler*>(&component) ||
                                              dynamic_cast<const IPointerDownHandler*>(&component));
}

bool catchesTaps(const SceneObject& object) {
    return std::any_of(object.componentList().begin(), object.componentList().end(),
                       [](const Ptr<Component>& component) { return catchesTaps(*component); });
}

/// Whether the groups on and above an object let touches through to it.
bool reachable(const SceneObject& object) {
    for (const Ref<CanvasGroup>& group : object.getComponentsInParent<CanvasGroup>()) {
        if (!group->blocksRaycasts()) {
            return false;
        }
        if (group->ignoreParentGroups()) {
            break;
        }
    }
    return true;
}

/// The graphics that take touches on an object and below it, up to the controls nested in it, which take their own.
void collectHitBoxes(const SceneObject& object, bool isControl, Rect& area) {
    if (!isControl && catchesTaps(object)) {
        return;
    }
    if (const Ref<CanvasGroup> group = object.getComponent<CanvasGroup>();
        group && group->isActiveAndEnabled() && !group->blocksRaycasts()) {
        return;
    }
    const Ref<Graphic> graphic = object.getComponent<Graphic>();
    if (graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget()) {
        const Rect box = graphic->rectTransform()->screenRect();
        if (!box.empty()) {
            area = area.empty() ? box : area.united(box);
        }
    }
    for (const Ptr<SceneObject>& child : object.childList()) {
        if (child->activeSelf()) {
            collectHitBoxes(*child, false, area);
        }
    }
}

bool liesWithin(const Rect& box, const Rect& bounds) {
    return box.x >= bounds.x - kTouchPixels && box.y >= bounds.y - kTouchPixels &&
           box.xMax() <= bounds.xMax() + kTouchPixels && box.yMax() <= bounds.yMax() + kTouchPixels;
}

/// A list's viewport cuts off the items scrolled past its edge, which a drag brings back whole; the hit area of an item
/// that shows whole ends at the viewport's edge all the same.
bool scrolledPast(const SceneObject& object, const RectMask& mask) {
    const auto drags = [](const SceneObject* holder) {
        return holder && std::any_of(holder->componentList().begin(), holder->componentList().end(),
                                     [](const Ptr<Component>& component) {
                                         return component->isActiveAndEnabled() &&
                                                dynamic_cast<const IDragHandler*>(component.get());
                                     });
    };
    const SceneObject* viewport = mask.object().get();
    if (!drags(viewport) && !drags(viewport->parentPointer())) {
        return false;
    }
    // The list's item: the child of the viewport's content that holds the object.
    const SceneObject* item = &object;
    while (item->parentPointer() && item->parentPointer()->parentPointer() != viewport) {
        item = item->parentPointer();
    }
    const Rect shown = mask.rectTransform()->screenRect();
    const auto outside = [&](const SceneObject& part) {
        const Ref<RectTransform> box = part.getComponent<RectTransform>();
        return box && !liesWithin(box->screenRect(), shown);
    };
    return outside(*item) || outside(object);
}

/// Where a finger finds the object, in screen pixels: its hit boxes cut to the masks above it and to the screen. Empty
/// where none of it shows.
Rect hitArea(const SceneObject& object) {
    Rect area;
    collectHitBoxes(object, true, area);
    if (area.empty()) {
        return area;
    }
    const Vec2 size = Screen::size();
    const Rect screen{0, 0, size.x, size.y};
    const List<Ref<RectMask>> masks = object.getComponentsInParent<RectMask>().filter(
        [](const Ref<RectMask>& mask) { return mask->isActiveAndEnabled(); });
    for (const Ref<RectMask>& mask : masks) {
        if (scrolledPast(object, *mask)) {
            // Whole once dragged into view, also where the list runs on past the screen's edge; nothing, where none of
            // it is in view yet.
            return area.overlaps(mask->rectTransform()->screenRect().intersection(screen)) ? area : Rect{};
        }
    }
    area = area.intersection(screen);
    for (const Ref<RectMask>& mask : masks) {
        area = area.intersection(mask->rectTransform()->screenRect());
    }
    return area;
}

std::string tapTakers(const SceneObject& object) {
    List<std::string> names;
    for (const Ptr<Component>& component : object.componentList()) {
        if (takesTaps(*component)) {
            names.push_back(component->fields().type->name());
        }
    }
    return text::join(names, ", ");
}

} // namespace

List<std::string> targetsTooSmall() {
    Canvas::forceUpdateCanvases();
    std::set<const SceneObject*> seen;
    List<std::string> faults;
    for (const Ref<Component>& component : SceneObject::findAllOfType<Component>()) {
        const SceneObject& object = *component->object();
        if (!takesTaps(*component) || !seen.insert(&object).second || !object.activeInHierarchy() ||
            !reachable(object)) {
            continue;
        }
        const Ref<UiComponent> ui = component.as<UiComponent>();
        const Ref<Canvas> canvas = ui ? ui->canvas() : object.getComponentInParent<Canvas>();
        if (!canvas || canvas->rootCanvas()->mode() == CanvasMode::World || !canvas->isActiveAndEnabled()) {
            continue;
        }
        const float scale = canvas->rootCanvas()->scaleFactor();
        const Rect area = hitArea(object);
        if (area.empty() || scale <= 0) {
            continue;
        }
        const float width = area.width / scale;
        const float height = area.height / scale;
        if (std::min(width, height) < kLeastTouchTarget - kTargetRounding) {
            faults.push_back(format("{0} ({1}) takes taps on {2} x {3} units", object.path(), tapTakers(object),
                                    int(std::lround(width)), int(std::lround(height))));
        }
    }
    return faults;
}

namespace {

/// A channel from which a plain box reads as white.
constexpr float kWhite = 0.9f;
/// The least side, in the interface's units, of a white box that stands in for a picture: a thinner one is a rule.
constexpr float kLeastPictureSide = 24;

/// The box of a graphic as drawn, cut to the masks above it and to the screen.
Rect drawnBox(const Graphic& graphic) {
    Rect box = graphic.rectTransform()->screenRect();
    for (const Ref<RectMask>& mask : graphic.object()->getComponentsInParent<RectMask>()) {
        if (mask->isActiveAndEnabled()) {
            box = box.intersection(mask->rectTransform()->screenRect());
        }
    }
    const Vec2 screen = Screen::size();
    return box.intersection({0, 0, screen.x, screen.y});
}

bool onScreenCanvas(const UiComponent& component) {
    return component.canvas() && component.canvas()->isActiveAndEnabled() &&
           component.canvas()->rootCanvas()->mode() != CanvasMode::World;
}

float shownAlpha(const Graphic& graphic) {
    return graphic.color().a * graphic.tint().a * CanvasGroup::alphaOf(*graphic.object());
}

} // namespace

List<std::string> imagesWithoutAPicture() {
    Canvas::forceUpdateCanvases();
    List<std::string> faults;
    for (const Ref<Image>& image : SceneObject::findAllOfType<Image>()) {
        if (!image->isActiveAndEnabled() || image->sprite() || image->material() || !onScreenCanvas(*image) ||
            shownAlpha(*image) < kSolid) {
            continue;
        }
        const Color drawn = image->color() * image->tint();
        if (std::min({drawn.r, drawn.g, drawn.b}) < kWhite) {
            continue;
        }
        const Rect box = drawnBox(*image);
        const float scale = image->canvas()->rootCanvas()->scaleFactor();
        if (box.empty() || scale <= 0 || std::min(box.width, box.height) / scale < kLeastPictureSide) {
            continue;
        }
        faults.push_back(format("{0} draws a white box of {1} x {2} units with no picture", image->object()->path(),
                                int(std::lround(box.width / scale)), int(std::lround(box.height / scale))));
    }
    return faults;
}

namespace {

/// The pictures by which a finger finds a control that is no button, as a marker of the map: its solid images and those
/// below it, up to the controls nested in it.
void collectPictures(const SceneObject& object, bool isControl, List<Rect>& pictures) {
    if (!isControl && catchesTaps(object)) {
        return;
    }
    const Ref<Image> picture = object.getComponent<Image>();
    if (picture && picture->isActiveAndEnabled() && picture->raycastTarget() && shownAlpha(*picture) >= kSolid) {
        if (const Rect box = drawnBox(*picture); !box.empty()) {
            pictures.push_back(box);
        }
    }
    for (const Ptr<SceneObject>& child : object.childList()) {
        if (child->activeSelf()) {
            collectPictures(*child, false, pictures);
        }
    }
}

/// A control and the pictures of it that a finger finds.
struct ShownControl {
    Shown control;
    List<Rect> pictures;
};

/// A toast slides over whatever the screen shows for a few seconds, and goes on its own; a finger that misses the
/// control under it waits or swipes it away. So does a rival's taunt over the map, which keeps itself on the screen
/// wherever its marker stands.
constexpr const char* kPassingOverlays[] = {"NotificationQueue/", "TauntBubble/"};

bool passing(const Shown& control) {
    return std::any_of(std::begin(kPassingOverlays), std::end(kPassingOverlays),
                       [&](const char* overlay) { return text::contains(control.object->path(), overlay); });
}

/// Every control that shows and takes a tap: the buttons, toggles and fields by their pictures, and whatever else hears
/// a tap (a marker of the map, a bubble) by the solid pictures that it takes the tap on.
List<ShownControl> shownControls() {
    List<ShownControl> shown;
    std::set<const SceneObject*> seen;
    for (const Ref<Selectable>& control : SceneObject::findAllOfType<Selectable>()) {
        seen.insert(control->object().get());
        if (std::optional<Shown> one = shownControl(*control); one && reachable(*control->object())) {
            shown.push_back({*one, {one->box}});
        }
    }
    const Vec2 screen = Screen::size();
    for (const Ref<Component>& component : SceneObject::findAllOfType<Component>()) {
        const SceneObject& object = *component->object();
        if (!takesTaps(*component) || !seen.insert(&object).second || !object.activeInHierarchy() ||
            !reachable(object)) {
            continue;
        }
        const Ref<Canvas> canvas = object.getComponentInParent<Canvas>();
        if (!canvas || !canvas->isActiveAndEnabled() || canvas->rootCanvas()->mode() == CanvasMode::World) {
            continue;
        }
        List<Rect> pictures;
        collectPictures(object, true, pictures);
        if (pictures.empty() || pictures.any([&](const Rect& box) {
                return box.width * box.height > kGroundShare * screen.x * screen.y;
            })) {
            continue;
        }
        const Ref<UiComponent> ui = object.getComponent<UiComponent>();
        Rect all = pictures.front();
        for (const Rect& box : pictures) {
            all = all.united(box);
        }
        shown.push_back(
            {{component->object(), ui ? windowOf(*ui) : nullptr, all, format("the control {0}", object.path()), false},
             pictures});
    }
    return shown;
}

std::string boxText(const Rect& box) {
    return format("{0},{1} {2}x{3} pixels", int(std::lround(box.x)), int(std::lround(box.y)),
                  int(std::lround(box.width)), int(std::lround(box.height)));
}

/// Whether a tap there reaches one of the two: a window's ground that takes every tap over the screen behind it, as a
/// modal window's does, hides both.
bool takenByEither(Vec2 point, const ShownControl& one, const ShownControl& other) {
    if (!EventSystem::current().enabled) {
        return true;
    }
    const auto takes = [](Vec2 at, const ShownControl& control) {
        const Ref<SceneObject> hit = EventSystem::current().raycast(at).object;
        return hit && (hit == control.control.object || hit->isChildOf(control.control.object));
    };
    // A control that a third takes the taps of even at the middle of each of its pictures, as a modal window's ground
    // does, stands behind it. The middle of all its pictures may be open map: a marker's shield and its name plate
    // stand apart.
    const auto behindAnother = [&](const ShownControl& control, const ShownControl& beside) {
        return control.pictures.all([&](const Rect& picture) {
            const Vec2 middle = picture.center();
            return !takes(middle, control) && !takes(middle, beside);
        });
    };
    return (takes(point, one) || takes(point, other)) && !behindAnother(one, other) && !behindAnother(other, one);
}

/// Where two controls, of which neither holds the other, reach into each other's pictures with no solid picture on the
/// way from either up to what they share that would hide the other; nothing where they do not.
/// Whether the control is a marker of the map, or part of one: the map's own rule says where those may lie on each
/// other, and the controls over the map cover them and take the touches there.
bool isMapMarker(const Shown& control) {
    return control.object->getComponentInParent<Labels::Label>() != nullptr;
}

std::optional<Rect> liesOver(const ShownControl& one, const ShownControl& other) {
    if (one.control.object->isChildOf(other.control.object) || other.control.object->isChildOf(one.control.object) ||
        isMapMarker(one.control) || isMapMarker(other.control)) {
        return std::nullopt;
    }
    // Apart from any common ancestor, as a window over the map, each is hidden by what lies on its way to the root.
    const Ref<SceneObject> common = commonAncestor(one.control.object, other.control.object);
    for (const Rect& mine : one.pictures) {
        for (const Rect& theirs : other.pictures) {
            const Rect both = mine.intersection(theirs);
            if (mine.overlaps(theirs) && both.width >= kDepthPixels && both.height >= kDepthPixels &&
                !hidden(both, other.control.object, common) && !hidden(both, one.control.object, common) &&
                takenByEither(both.center(), one, other)) {
                return both;
            }
        }
    }
    return std::nullopt;
}

} // namespace

List<std::string> controlsOverOthers() {
    Canvas::forceUpdateCanvases();
    const List<ShownControl> shown =
        shownControls().filter([&](const ShownControl& one) { return !passing(one.control); });
    List<std::string> faults;
    for (int first = 0; first < shown.count(); ++first) {
        for (int second = first + 1; second < shown.count(); ++second) {
            if (const std::optional<Rect> both = liesOver(shown[first], shown[second])) {
                faults.push_back(format("{0} and {1} lie on each other at {2}", shown[first].control.description,
                                        shown[second].control.description, boxText(*both)));
            }
        }
    }
    return faults;
}

List<std::string> faultsShown(EngineTest& test) {
    List<std::string> faults;
    for (const Ref<Text>& label : SceneObject::findAllOfType<Text>()) {
        if (looksLikeKey(label->shownText())) {
            faults.push_back("a raw text key shows at " + label->object()->path() + ": " + label->shownText());
        } else if (leavesAPlace(label->shownText()) && hasSize(*label)) {
            faults.push_back("a text shows an unfilled place at " + label->object()->path() + ": " +
                             label->shownText());
        }
    }
    for (const std::string& label : test.overflowingLabels()) {
        if (std::none_of(std::begin(kRovingLabels), std::end(kRovingLabels),
                         [&](const char* roving) { return text::contains(label, roving); })) {
            faults.push_back("a label leaves its box: " + label);
        }
    }
    for (const std::string& label : labelsTooSmall()) {
        faults.push_back("a label is too small to read: " + label);
    }
    return faults;
}

} // namespace tw::InterfaceChecks
