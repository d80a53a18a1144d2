#pragma once

// What a player sees of the map's markers: where one lies on another, or under a control over the map, the eye reads
// one name for both and a finger finds only one of them.

#include "base/Format.h"
#include "base/Text.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/map/labels/Label.h"
#include "game/map/labels/LabelWithPointer.h"

#include <cmath>

namespace tw::MapMarkers {

/// How far, in screen pixels, two pictures must reach into each other to be seen to: their rims and shadows touch.
inline constexpr float kDepthPixels = 4;
/// The opacity from which a picture hides what lies under it.
inline constexpr float kSolid = 0.5f;
/// A picture larger than this share of the screen is a ground, as the map's own input, not a control over the map.
inline constexpr float kGroundShare = 0.25f;
/// How far, in screen pixels, a place's name plate may stand under its shield and still read as its name.
inline constexpr float kMostPlateGapPixels = 32;
/// What slides over the map a moment and goes on its own, or that a player waits for: a toast, a taunt, and a tooltip
/// (which `passing` finds by its kind).
inline constexpr const char* kPassing[] = {"NotificationQueue/", "TauntBubble/"};

/// A picture that shows, by its box on the screen and what it belongs to.
struct Picture {
    Rect box;
    std::string what;
    /// Whether a touch there goes to it.
    bool takesTouches = true;
};

/// Whether a picture shows on the screen, solid enough to hide what lies under it, whether it takes touches or not; a
/// text with nothing written shows nothing.
inline bool seen(const Graphic& picture) {
    const auto* words = dynamic_cast<const Text*>(&picture);
    return picture.isActiveAndEnabled() && picture.canvas() &&
           picture.canvas()->rootCanvas()->mode() != CanvasMode::World &&
           (!words || !text::trim(words->shownText()).empty()) &&
           picture.color().a * picture.tint().a * CanvasGroup::alphaOf(*picture.object()) >= kSolid;
}

/// Whether a picture shows and takes touches, as a marker's own do.
inline bool shows(const Graphic& picture) {
    return picture.raycastTarget() && seen(picture);
}

inline bool passing(const SceneObject& object) {
    return object.getComponentInParent<Tooltip>() ||
           std::any_of(std::begin(kPassing), std::end(kPassing),
                       [&](const char* overlay) { return text::contains(object.path(), overlay); });
}

/// A name that shows, with or without a plate under it: a won place shows its bare name.
inline bool showsName(const Text& name) {
    return name.isActiveAndEnabled() && !text::trim(name.shownText()).empty() && name.canvas() &&
           name.color().a * name.tint().a * CanvasGroup::alphaOf(*name.object()) >= kSolid;
}

/// The part of a marker that a picture of it is: its name plate (a plate's picture stands under the name), or the rest.
inline std::string partOf(const Labels::Label& marker, const SceneObject& picture) {
    const Ref<SceneObject> plate = marker.object()->findDescendant("Plate");
    const bool onPlate = plate && (&picture == plate.get() || picture.isChildOf(plate));
    return format("{0}'s {1}", marker.object()->name(), onPlate ? "name plate" : "marker");
}

/// Every picture of the markers that show and take taps, by marker; a rival's taunt over a marker says its piece and
/// goes.
inline List<std::pair<Ref<Labels::Label>, List<Picture>>> markerPictures() {
    List<std::pair<Ref<Labels::Label>, List<Picture>>> markers;
    for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
        if (!marker->object()->activeInHierarchy() || marker->givesWay()) {
            continue;
        }
        List<Picture> pictures;
        for (const Ref<Image>& image : marker->object()->getComponentsInChildren<Image>()) {
            if (const Rect box = image->rectTransform()->screenRect();
                shows(*image) && !box.empty() && !passing(*image->object())) {
                pictures.push_back({box, partOf(*marker, *image->object())});
            }
        }
        // A name counts as its plate does: a plate over it hides it as well.
        for (const Ref<Text>& name : marker->object()->getComponentsInChildren<Text>()) {
            if (const Rect box = name->rectTransform()->screenRect();
                showsName(*name) && !box.empty() && !passing(*name->object())) {
                pictures.push_back({box, partOf(*marker, *name->object())});
            }
        }
        if (!pictures.empty()) {
            markers.push_back({marker, pictures});
        }
    }
    return markers;
}

/// What stands over the map: the top bar's parts, the navigation bar, the map's buttons, with every picture of theirs
/// that shows, whether it takes a touch or not, as the ring round a button's countdown. A veil over the screen is a
/// ground, no control.
inline List<Picture> controlPictures(const Ref<SceneObject>& markers) {
    const Vec2 screen = Screen::size();
    List<Picture> controls;
    for (const Ref<Graphic>& picture : SceneObject::findAllOfType<Graphic>()) {
        if (!seen(*picture) || (markers && picture->object()->isChildOf(markers)) || passing(*picture->object())) {
            continue;
        }
        const Rect box = picture->rectTransform()->screenRect().intersection({0, 0, screen.x, screen.y});
        if (!box.empty() && box.width * box.height <= kGroundShare * screen.x * screen.y) {
            controls.push_back({box, picture->object()->path(), picture->raycastTarget()});
        }
    }
    return controls;
}

/// How far, in screen pixels, two places' name plates stand apart at the least: names that meet edge to edge read as
/// one.
inline constexpr float kPlacesApartPixels = 2;

/// Whether two places' plates stand nearer each other than that.
inline bool tooNear(const Rect& one, const Rect& other) {
    const Rect around{one.min() - Vec2(kPlacesApartPixels, kPlacesApartPixels),
                      one.size() + Vec2(kPlacesApartPixels, kPlacesApartPixels) * 2};
    const Rect both = around.intersection(other);
    return both.width > 0 && both.height > 0;
}

inline std::optional<Rect> meet(const Rect& one, const Rect& other) {
    const Rect both = one.intersection(other);
    if (both.width > kDepthPixels && both.height > kDepthPixels) {
        return both;
    }
    return std::nullopt;
}

/// The box round the pictures of one part of a marker that show, if any do.
inline std::optional<Rect> shownBoxOf(const SceneObject& part) {
    std::optional<Rect> box;
    for (const Ref<Image>& image : part.getComponentsInChildren<Image>()) {
        if (const Rect drawn = image->rectTransform()->screenRect();
            shows(*image) && !drawn.empty() && !passing(*image->object())) {
            box = box ? box->united(drawn) : drawn;
        }
    }
    return box;
}

inline bool wholeOnTheScreen(const Rect& box) {
    const Vec2 screen = Screen::size();
    return box.xMin() >= -kDepthPixels && box.yMin() >= -kDepthPixels && box.xMax() <= screen.x + kDepthPixels &&
           box.yMax() <= screen.y + kDepthPixels;
}

/// One line for each place whose name plate stands on its shield, or away from it: below it and beside it another
/// marker's shield, or the island, comes between them, and the name reads as another's. A name shows only whole on the
/// screen, and with its shield whole on it: by the edge, a name alone reads as the name of open sea.
inline List<std::string> platesAwayFromTheirShields() {
    List<std::string> faults;
    for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
        const Ref<SceneObject> plate = marker->object()->findDescendant("Plate");
        // A region's and the weekly point's names stand under their islands, further below their shields.
        const Ref<SceneObject> pin = marker->object()->findDescendant("Marker");
        const Ref<SceneObject> shield = pin ? pin : marker->object()->findDescendant("_iconBackground");
        if (!marker->object()->activeInHierarchy() || marker->givesWay() || !plate || !shield) {
            continue;
        }
        const std::optional<Rect> name = shownBoxOf(*plate);
        const std::optional<Rect> mark = shownBoxOf(*shield);
        if (!name) {
            continue;
        }
        const std::string& own = marker->object()->name();
        if (!wholeOnTheScreen(*name)) {
            faults.push_back(format("{0}'s name plate is cut by the screen's edge", own));
        }
        if (!mark || !wholeOnTheScreen(*mark)) {
            faults.push_back(format("{0}'s name plate shows without its whole shield", own));
            continue;
        }
        const float gap = mark->yMin() - name->yMax();
        const bool under = name->xMin() < mark->center().x && mark->center().x < name->xMax();
        if (gap < -kDepthPixels || (pin && gap > kMostPlateGapPixels) || !under) {
            faults.push_back(format("{0}'s name plate stands away from its shield at {1} pixels under it{2}", own,
                                    int(std::lround(gap)), under ? "" : ", beside it"));
        }
    }
    return faults;
}

/// Where a marker's island stands on the screen, in pixels, brought onto the screen where it lies past an edge.
inline Vec2 islandOf(const Labels::Label& marker) {
    const Ref<RectTransform> container = RectTransform::of(marker.object()->parent());
    const Rect area = container->screenRect();
    const Vec2 at = area.min() + marker.projectedPosition() * area.size() / container->size();
    return Vec2::max(Vec2(), Vec2::min(at, Screen::size()));
}

/// One line for each marker that shows away from its object's point on the screen, as far towards it as its range
/// allows: it reads as the marker of whatever stands where it went, and a tap on its own island finds nothing there. An
/// arrow stands at the screen's edge.
inline List<std::string> markersAwayFromTheirObjects() {
    List<std::string> faults;
    for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
        const auto* arrow = dynamic_cast<const Labels::LabelWithPointer*>(marker.get());
        if (!marker->object()->activeInHierarchy() || !marker->sharesTheMap() || (arrow && arrow->isPointerMode()) ||
            marker->shownPictures().empty()) {
            continue;
        }
        const Ref<RectTransform> container = RectTransform::of(marker->object()->parent());
        const Vec2 pixelsPerUnit = container->screenRect().size() / container->size();
        if (const Vec2 away = (marker->anchoredPosition() - marker->projectedPosition()) * pixelsPerUnit;
            away.length() > 1) {
            faults.push_back(format("{0}'s marker stands {1},{2} pixels from its object", marker->object()->name(),
                                    int(std::lround(away.x)), int(std::lround(away.y))));
        }
    }
    return faults;
}

/// Whether a marker stands by its island, rather than as an arrow at the screen's edge that points to it.
inline bool byItsIsland(const Labels::Label& marker) {
    const auto* arrow = dynamic_cast<const Labels::LabelWithPointer*>(&marker);
    return !arrow || !arrow->isPointerMode();
}

/// The islands of the places' markers that stand by them, with their markers: one past the screen's edge is out of
/// sight.
inline List<std::pair<Ref<Labels::Label>, Vec2>> islandsOnScreen() {
    List<std::pair<Ref<Labels::Label>, Vec2>> islands;
    const Rect screen{Vec2(), Screen::size()};
    for (const Ref<Labels::Label>& marker : SceneObject::findAllOfType<Labels::Label>()) {
        if (!marker->object()->activeInHierarchy() || marker->moves() || !byItsIsland(*marker)) {
            continue;
        }
        const Ref<RectTransform> container = RectTransform::of(marker->object()->parent());
        const Rect area = container->screenRect();
        if (const Vec2 at = area.min() + marker->projectedPosition() * area.size() / container->size();
            screen.contains(at)) {
            islands.push_back({marker, at});
        }
    }
    return islands;
}

/// One line for each rival ship's taunt that shows over a place's marker: it hides while it does. A site's own taunt
/// covers what lies under it a moment, as a tooltip does.
inline List<std::string> tauntsOverPlaces(const List<std::pair<Ref<Labels::Label>, List<Picture>>>& markers) {
    List<std::string> faults;
    for (const Ref<TauntBubble>& bubble : SceneObject::findAllOfType<TauntBubble>()) {
        const Ref<Labels::Label> captain = bubble->object()->getComponentInParent<Labels::Label>();
        if (!captain || !captain->moves() || !bubble->object()->activeInHierarchy() || !bubble->boxBesideItsCaptain() ||
            CanvasGroup::alphaOf(*bubble->object()) < kSolid) {
            continue;
        }
        const Rect box = bubble->rectTransform()->screenRect();
        for (const auto& [marker, pictures] : markers) {
            for (const Picture& picture : pictures) {
                if (const std::optional<Rect> both = meet(box, picture.box); both && !marker->moves()) {
                    faults.push_back(format("{0}'s taunt lies on {1} at {2},{3} {4}x{5} pixels",
                                            captain->object()->name(), picture.what, int(std::lround(both->x)),
                                            int(std::lround(both->y)), int(std::lround(both->width)),
                                            int(std::lround(both->height))));
                }
            }
        }
    }
    return faults;
}

/// Whether a touch at the point reaches the marker rather than what covers it.
inline bool touchReaches(Vec2 point, const Labels::Label& marker) {
    const Ref<SceneObject> hit = EventSystem::current().raycast(point).object;
    return hit && (hit == marker.object() || hit->isChildOf(marker.object()));
}

/// One line for each marker that the rule of the map lets lie on another: a shown name plate on another place's shield
/// or plate, a rival ship's marker or taunt on a place's marker, an arrow on a marker that shows; and each marker away
/// from its object. Places' shields may lie on each other, and the controls over the map cover the markers: a marker
/// under a control that takes touches takes none there.
inline List<std::string> markersOverOthers() {
    Canvas::forceUpdateCanvases();
    const auto markers = markerPictures();
    if (markers.empty()) {
        return {};
    }
    const List<Picture> controls = controlPictures(markers.front().first->object()->parent());
    List<std::string> faults = platesAwayFromTheirShields();
    faults.append(markersAwayFromTheirObjects());
    faults.append(tauntsOverPlaces(markers));
    const auto add = [&](const Picture& mine, const Picture& theirs, const Rect& both) {
        faults.push_back(format("{0} lies on {1} at {2},{3} {4}x{5} pixels", mine.what, theirs.what,
                                int(std::lround(both.x)), int(std::lround(both.y)), int(std::lround(both.width)),
                                int(std::lround(both.height))));
    };
    const auto isArrow = [](const Labels::Label& marker) {
        const auto* arrow = dynamic_cast<const Labels::LabelWithPointer*>(&marker);
        return arrow && arrow->isPointerMode();
    };
    const auto isPlate = [](const Picture& picture) { return text::endsWith(picture.what, "name plate"); };
    const auto isPlace = [&](const Labels::Label& marker) { return !marker.moves() && !isArrow(marker); };
    for (int first = 0; first < markers.count(); ++first) {
        const Labels::Label& one = *markers[first].first;
        for (int second = 0; second < markers.count(); ++second) {
            const Labels::Label& other = *markers[second].first;
            if (first == second || !one.sharesTheMap() || !other.sharesTheMap()) {
                continue;
            }
            const bool places = isPlace(one) && isPlace(other);
            // What the lower of the two must not lie on: a place's plate on the other place, a ship on a place, an
            // arrow on anything but an arrow.
            const bool lower = places || (one.moves() && isPlace(other)) || (isArrow(one) && !isArrow(other));
            for (const Picture& mine : markers[first].second) {
                if (!lower || (places && !isPlate(mine))) {
                    continue;
                }
                for (const Picture& theirs : markers[second].second) {
                    const bool bothPlates = places && isPlate(theirs);
                    if (bothPlates && second < first) {
                        continue;
                    }
                    if (const std::optional<Rect> both = meet(mine.box, theirs.box)) {
                        add(mine, theirs, *both);
                    } else if (bothPlates && tooNear(mine.box, theirs.box)) {
                        faults.push_back(format("{0} meets {1} edge to edge", mine.what, theirs.what));
                    }
                }
            }
        }
        for (const Picture& mine : markers[first].second) {
            for (const Picture& control : controls) {
                if (const std::optional<Rect> both = meet(mine.box, control.box);
                    both && control.takesTouches && touchReaches(both->center(), one)) {
                    faults.push_back(format("{0} takes touches over {1} at {2},{3}", mine.what, control.what,
                                            int(std::lround(both->x)), int(std::lround(both->y))));
                }
            }
        }
    }
    return faults;
}

} // namespace tw::MapMarkers
