#include "game/map/labels/LabelsThisFrame.h"

#include "engine/device/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/core/scene/SceneObjects.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/gui/core/views/GUIScreen.h"
#include "game/map/labels/Label.h"
#include "game/map/labels/WayClear.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// The walks that measure the controls over the map and a marker's own pictures, which every marker's placement asks
// for in every frame.
namespace tw::Labels {
namespace {

/// The component as a `T`, or nothing. Most of the components that the searches for pictures meet are none, and a
/// failed cast costs more than the rest of such a walk: whether a kind of component is one is worked out once.
template <class T>
T* componentAs(Component& component) {
    // The walks meet a few kinds again and again: the last answer for each slot is kept before the table, whose hashing
    // costs more than the rest of a step of the walk.
    struct Known {
        const std::type_info* kind = nullptr;
        bool is = false;
    };
    constexpr std::size_t kSlots = 64;
    static std::array<Known, kSlots> recent;
    static std::unordered_map<const std::type_info*, bool> kinds;
    const std::type_info* kind = &typeid(component);
    Known& slot = recent[(reinterpret_cast<std::uintptr_t>(kind) >> 4) % kSlots];
    if (slot.kind != kind) {
        const auto [known, added] = kinds.try_emplace(kind);
        if (added) {
            known->second = dynamic_cast<const T*>(&component) != nullptr;
        }
        slot = {kind, known->second};
    }
    // The kind is known to be one, so the cast needs no search of the hierarchy.
    return slot.is ? static_cast<T*>(&component) : nullptr;
}

/// The rectangle of a picture, without the counted handle that `rectTransform` makes: the walks below measure
/// thousands in a frame. One without a rectangle is left to `rectTransform`, which throws.
Rect screenBoxOf(const Graphic& picture) {
    const RectTransform* rect = RectTransform::pointerOf(picture.object().get());
    return rect ? rect->screenRect() : picture.rectTransform()->screenRect();
}

/// A control as large as a good part of the screen is a ground that closes what stands on it, such as an open row of
/// the navigation bar: the map shows beneath it.
constexpr float kGroundShare = 0.25f;

/// Whether the object is laid over the map a moment, as a tooltip, a rival's taunt or a window: it covers the markers
/// under it until it goes, and a marker that stepped aside for it would leave its island while it showed, and jump
/// back as it went.
bool passesOver(const SceneObject& object) {
    const std::vector<Ptr<Component>>& components = object.componentList();
    return std::any_of(components.begin(), components.end(), [](const Ptr<Component>& component) {
        return componentAs<Tooltip>(*component) || componentAs<TauntBubble>(*component) ||
               componentAs<GUIDialog>(*component);
    });
}

/// The opacity from which a picture that takes no touch hides what lies under it, as a timer's ring does: a fainter
/// one lets the map show through.
constexpr float kCoveringAlpha = 0.5f;

/// Whether a picture that takes no touch shows solid enough to hide the markers under it; a name with nothing written
/// shows nothing. Asked only of the few that reach out of their control's boxes, so the search of the groups above it
/// costs little.
bool covers(const Graphic& picture) {
    if (const auto* words = dynamic_cast<const Text*>(&picture); words && words->text().empty()) {
        return false;
    }
    return picture.color().a * picture.tint().a * CanvasGroup::alphaOf(*picture.object()) >= kCoveringAlpha;
}

/// Whether the box lies inside one of the boxes from `from` on: it adds nothing to what they cover.
bool inside(const Rect& box, const List<Rect>& boxes, std::size_t from) {
    for (std::size_t index = from; index < boxes.size(); ++index) {
        const Rect& around = boxes[index];
        if (around.xMin() <= box.xMin() && around.yMin() <= box.yMin() && box.xMax() <= around.xMax() &&
            box.yMax() <= around.yMax()) {
            return true;
        }
    }
    return false;
}

/// The boxes of the controls under an object, as `controlsThisFrame` gathers them: a walk of its own, rather than a
/// function object that calls itself, as it meets a few hundred objects in every frame. Every picture that takes
/// touches counts. Of those that take none, only a control's count, as the ring round a button's countdown, the badge
/// on its corner or the caption under it, which reach out of the button: what lies inside its boxes, as its icon,
/// adds nothing, and the rest of the screen's pictures are the panels that the controls stand on.
struct ControlsWalk {
    /// What the walk starts from: a screen, or a bar, which holds controls but is none, nor a slot of one.
    const SceneObject& holder;
    const Ref<SceneObject>& container;
    const SceneObject* menu;
    /// The largest box that counts, in square pixels: a larger one is a veil or a ground.
    float ground;
    List<Rect>& rects;

    /// `controlFrom` is where the boxes of the control the object lies in begin in `rects`, if it lies in one.
    void visit(SceneObject& object, std::optional<std::size_t> controlFrom = std::nullopt) const {
        if (&object == container.get() || &object == menu || !object.activeInHierarchy() || passesOver(object)) {
            return;
        }
        if (!controlFrom && &object != &holder && holdsAControl(object)) {
            controlFrom = rects.size();
        }
        for (const Ptr<Component>& component : object.componentList()) {
            const auto* picture = componentAs<Graphic>(*component);
            if (!picture || !picture->isActiveAndEnabled() || container->isChildOf(&object)) {
                continue;
            }
            if (picture->raycastTarget()) {
                add(screenBoxOf(*picture));
            } else if (controlFrom) {
                addIfItReachesOut(*picture, *controlFrom);
            }
        }
        for (const Ptr<SceneObject>& child : object.childList()) {
            visit(*child, controlFrom);
        }
    }

    static bool isControl(const SceneObject& object) {
        const std::vector<Ptr<Component>>& components = object.componentList();
        return std::any_of(components.begin(), components.end(),
                           [](const Ptr<Component>& component) { return componentAs<Selectable>(*component); });
    }

    /// A control, or the slot that holds one among its children: a button's badge, lock and frame stand beside it in
    /// its slot, and show as parts of the button.
    static bool holdsAControl(const SceneObject& object) {
        const std::vector<Ptr<SceneObject>>& children = object.childList();
        return isControl(object) || std::any_of(children.begin(), children.end(), [](const Ptr<SceneObject>& child) {
                   return child->activeSelf() && isControl(*child);
               });
    }

    void add(const Rect& box) const {
        if (!box.empty() && box.width * box.height <= ground) {
            rects.push_back(box);
        }
    }

    void addIfItReachesOut(const Graphic& picture, std::size_t controlFrom) const {
        if (const Rect box = screenBoxOf(picture); !inside(box, rects, controlFrom) && covers(picture)) {
            add(box);
        }
    }
};

/// In the order of a search for the images below it, and the names among them: parents before children, what is
/// switched off passed over. A part drawn on a canvas of its own, as a rival's taunt, is laid over the map a moment and
/// keeps itself on the screen wherever the marker goes: it is no part of where the marker stands, and moving the marker
/// would not take it along.
void addShownPictures(const SceneObject& part, List<Rect>& boxes, const SceneObject* leftOut) {
    for (const Ptr<Component>& component : part.componentList()) {
        if (const auto* picture = componentAs<Image>(*component);
            picture && picture->isActiveAndEnabled() && picture->raycastTarget()) {
            if (const Rect drawn = screenBoxOf(*picture); !drawn.empty()) {
                boxes.push_back(drawn);
            }
        } else if (const auto* name = componentAs<Text>(*component);
                   name && name->isActiveAndEnabled() && !name->text().empty()) {
            // A won place shows its bare name, with no plate: a marker over it hides it as it would a plate.
            if (const Rect drawn = screenBoxOf(*name); !drawn.empty()) {
                boxes.push_back(drawn);
            }
        }
    }
    for (const Ptr<SceneObject>& child : part.childList()) {
        if (const RectTransform* rect = RectTransform::pointerOf(child.get());
            child->activeSelf() && child.get() != leftOut && !(rect && rect->holdsCanvas())) {
            addShownPictures(*child, boxes, leftOut);
        }
    }
}

/// The first of its components that is a label, as `getComponent` finds it, without its search.
Label* labelOf(const SceneObject& object) {
    for (const Ptr<Component>& component : object.componentList()) {
        if (Label* label = componentAs<Label>(*component)) {
            return label;
        }
    }
    return nullptr;
}

} // namespace

const List<Rect>& controlsThisFrame(const Ref<SceneObject>& container) {
    static std::int64_t frame = -1;
    static Ref<SceneObject> measured;
    static List<Rect> rects;
    if (frame == Time::frameCount() && measured == container) {
        return rects;
    }
    frame = Time::frameCount();
    measured = container;
    rects.clear();
    const Vec2 screen = Screen::size();
    const float ground = kGroundShare * screen.x * screen.y;
    // Whatever takes a touch there, and what shows of a control beyond it, as a timer's ring round a button; a counter
    // or a portrait takes taps of its own. The walk passes by the labels' container and the open menu whole, and by
    // what is switched off, whose pictures show nothing: the screen that holds the labels holds the pictures of them
    // all.
    const auto addControls = [&](const Ref<SceneObject>& holder, const Ref<SceneObject>& menu = nullptr) {
        ControlsWalk{*holder, container, menu.get(), ground, rects}.visit(*holder);
    };
    if (const Ref<StatsPanel> bar = SceneObjects::StatsPanel::instance(); bar && bar->object()->activeInHierarchy()) {
        rects = bar->shownScreenRects();
        addControls(bar->object());
    }
    if (const Ref<TransitionPanel> navigation = SceneObjects::TransPanel::instance()) {
        // Its open row is a menu laid over the map, however small: the markers under it stay where they stand, hidden
        // until a tap on the map closes it, rather than slide out under the top bar. On a tablet it takes less of the
        // screen than a ground does.
        addControls(navigation->object(), navigation->object()->findDescendant("_subPanel"));
    }
    if (const Ref<GUIScreen> view = container->getComponentInParent<GUIScreen>()) {
        addControls(view->object());
    }
    return rects;
}

Rect containerAreaThisFrame(const Ref<SceneObject>& container) {
    static std::int64_t frame = -1;
    static Ref<SceneObject> measured;
    static Rect area;
    if (frame != Time::frameCount() || measured != container) {
        frame = Time::frameCount();
        measured = container;
        area = RectTransform::of(container)->screenRect();
    }
    return area;
}

List<Rect> LabelsThisFrame::withOthers(const List<Rect>& boxes, const Label& label, bool onlyThoseItGivesWayTo,
                                       bool withTheRoom) const {
    // Every search of every label asks: the list is made as large as it will be at once, with what it keeps clear of
    // besides.
    List<Rect> all;
    std::size_t size = boxes.size();
    for (const Shown& other : _shown) {
        size += other.pictures.size() + (withTheRoom ? other.rooms.size() : 0);
    }
    all.reserve(size);
    all.append(boxes);
    const Rank own = Rank::of(label);
    for (const Shown& other : _shown) {
        if (counts(other, label, own, onlyThoseItGivesWayTo)) {
            all.append(other.pictures);
            if (withTheRoom) {
                all.append(other.rooms);
            }
        }
    }
    return all;
}

bool LabelsThisFrame::anyOther(const Label& label, bool onlyThoseItGivesWayTo,
                               const std::function<bool(const List<Rect>&)>& holds) const {
    const Rank own = Rank::of(label);
    return _shown.any(
        [&](const Shown& other) { return counts(other, label, own, onlyThoseItGivesWayTo) && holds(other.pictures); });
}

bool LabelsThisFrame::counts(const Shown& other, const Label& label, const Rank& own, bool onlyThoseItGivesWayTo) {
    return other.label && other.label.get() != &label && (!other.rank.moves || !other.rank.givesWayTo(own)) &&
           (!onlyThoseItGivesWayTo || own.givesWayTo(other.rank) || other.label->cornered());
}

List<Rect> LabelsThisFrame::roomsOfOthers(const Label& label) const {
    List<Rect> boxes;
    std::size_t size = 0;
    for (const Shown& other : _shown) {
        size += other.rooms.size();
    }
    boxes.reserve(size);
    for (const Shown& other : _shown) {
        if (other.label && other.label.get() != &label && !other.rank.moves) {
            boxes.append(other.rooms);
        }
    }
    return boxes;
}

void LabelsThisFrame::standsAt(const Label& label, const List<Rect>& boxes) {
    for (Shown& other : _shown) {
        if (other.label.get() == &label) {
            other.pictures = boxes;
            other.rooms = roomsBetween(boxes);
        }
    }
}

LabelsThisFrame::Rank LabelsThisFrame::Rank::of(const Label& label) {
    return {label.moves(), &label.object()->name()};
}

// Of two labels that lie on each other, a sailing ship's gives way to a place's; else the one whose name comes later.
bool LabelsThisFrame::Rank::givesWayTo(const Rank& other) const {
    if (moves != other.moves) {
        return moves;
    }
    return *name > *other.name;
}

List<Rect> LabelsThisFrame::aroundTaunts() const {
    List<Rect> boxes = _taunts;
    for (const Shown& other : _shown) {
        boxes.append(other.pictures);
    }
    return boxes;
}

List<Vec2> LabelsThisFrame::islandsBesides(const Label& label) const {
    List<Vec2> points;
    points.reserve(_islands.size());
    for (const Island& island : _islands) {
        if (island.label != &label) {
            points.push_back(island.at);
        }
    }
    return points;
}

void LabelsThisFrame::measure(const Ref<SceneObject>& container) {
    _frame = Time::frameCount();
    _container = container;
    _shown.clear();
    _taunts.clear();
    _islands.clear();
    // The same for every label: the container's, as each label's placement reads it.
    const Rect area = containerAreaThisFrame(container);
    const Vec2 pixelsPerUnit = area.size() / RectTransform::of(container)->size();
    const Rect screen{Vec2(), Screen::size()};
    for (const Ptr<SceneObject>& child : container->childList()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        const Ref<Label> label = labelOf(*child);
        // An arrow's place is past the screen's edge; a ship's is no island.
        if (label && !label->moves() && label->placesItself()) {
            if (const Vec2 island = area.min() + label->projectedPosition() * pixelsPerUnit; screen.contains(island)) {
                _islands.push_back({label.get(), island});
            }
        }
        if (label && !label->givesWay()) {
            List<Rect> pictures = label->picturesWhereItGoes(pixelsPerUnit);
            List<Rect> rooms = roomsBetween(pictures);
            _shown.push_back({label, Rank::of(*label), std::move(pictures), std::move(rooms)});
        }
    }
}

List<Rect> Label::shownPictures() const {
    return picturesOf(!_plateGivesWay);
}

List<Rect> Label::platePictures() const {
    List<Rect> boxes;
    if (_plate && _plate->object()->activeInHierarchy()) {
        addShownPictures(*_plate->object(), boxes, nullptr);
    }
    return boxes;
}

List<Rect> Label::picturesOf(bool withThePlate) const {
    List<Rect> boxes;
    addShownPictures(*object(), boxes, withThePlate || !_plate ? nullptr : _plate->object().get());
    return boxes;
}

} // namespace tw::Labels
