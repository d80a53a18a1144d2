#include "game/map/labels/WayClear.h"

#include "engine/device/Screen.h"
#include "game/map/labels/Label.h"
#include "game/map/labels/LabelsThisFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tw::Labels {

List<Rect> grown(const List<Rect>& boxes, float by) {
    List<Rect> larger;
    larger.reserve(boxes.size());
    for (const Rect& box : boxes) {
        larger.push_back({box.min() - Vec2(by, by), box.size() + Vec2(by, by) * 2});
    }
    return larger;
}

List<Rect> shifted(const List<Rect>& boxes, Vec2 by) {
    List<Rect> moved;
    moved.reserve(boxes.size());
    for (const Rect& box : boxes) {
        moved.push_back({box.min() + by, box.size()});
    }
    return moved;
}

/// The room between those of a label's pictures that stand one above the other, as between a shield and its name
/// plate: a marker that stood there would seem to carry the other's name.
List<Rect> roomsBetween(const List<Rect>& pictures) {
    List<Rect> boxes;
    for (const Rect& lower : pictures) {
        for (const Rect& upper : pictures) {
            const float left = std::max(lower.xMin(), upper.xMin());
            const float right = std::min(lower.xMax(), upper.xMax());
            if (right > left && lower.yMax() < upper.yMin()) {
                boxes.push_back(Rect::fromMinMax({left, lower.yMax()}, {right, upper.yMin()}));
            }
        }
    }
    return boxes;
}

List<Rect> withinReach(const List<Rect>& controls, const Rect& outline, float reach) {
    constexpr float kRoundingPixels = 1;
    // How far apart two spans are along an axis; less than nothing where they overlap.
    const auto apart = [](float low, float high, float otherLow, float otherHigh) {
        return std::max(otherLow - high, low - otherHigh);
    };
    List<Rect> near;
    for (const Rect& control : controls) {
        if (apart(outline.xMin(), outline.xMax(), control.xMin(), control.xMax()) < reach + kRoundingPixels &&
            apart(outline.yMin(), outline.yMax(), control.yMin(), control.yMax()) < reach + kRoundingPixels) {
            near.push_back(control);
        }
    }
    return near;
}

namespace {

Rect outlineOfAll(const List<Rect>& boxes) {
    if (boxes.empty()) {
        return {};
    }
    Vec2 low = boxes.front().min();
    Vec2 high = boxes.front().max();
    for (const Rect& box : boxes) {
        low = Vec2::min(low, box.min());
        high = Vec2::max(high, box.max());
    }
    return Rect::fromMinMax(low, high);
}

} // namespace

float distanceOf(const Rect& box, Vec2 point) {
    const Vec2 away = Vec2::max(Vec2::max(box.min() - point, point - box.max()), Vec2());
    return away.length();
}

Reach::Reach(const List<Rect>& home, Vec2 island, List<Vec2> otherIslands)
    : _outline(outlineOfAll(home)), _island(island), _otherIslands(std::move(otherIslands)) {
    // Along each axis the box may stand as far from the island as it is long: from its far side past the island to its
    // near side as far beyond it.
    const Vec2 size = _outline.size();
    _slides = Rect::fromMinMax(island - size - _outline.max(), island + size - _outline.min());
}

bool Reach::allows(Vec2 slide) const {
    // Half a pixel for rounding.
    constexpr float kRounding = 0.5f;
    if (slide.x < _slides.xMin() - kRounding || slide.x > _slides.xMax() + kRounding ||
        slide.y < _slides.yMin() - kRounding || slide.y > _slides.yMax() + kRounding) {
        return false;
    }
    const Rect box{_outline.min() + slide, _outline.size()};
    const float own = distanceOf(box, _island);
    if (own <= ByItsIslandPixels) {
        return true;
    }
    return _otherIslands.all([&](Vec2 other) { return own <= distanceOf(box, other) + kRounding; });
}

bool within(const std::optional<Reach>& reach, Vec2 slide) {
    return !reach || reach->allows(slide);
}

namespace {

/// How far, in screen pixels, a marker may reach under a control: their shadows and rims.
constexpr float kTouchingPixels = 4;

/// A way clear that is shorter than this part of the one a marker stands at takes it there instead.
constexpr float kMuchShorter = 0.5f;

/// How much further, in screen pixels, a marker goes to keep the room between its shield and its name clear of the
/// others than it would go to be clear of them.
constexpr float kRoomDetourPixels = 120;

/// How many controls in a row a marker slides past one way before that way counts as blocked.
constexpr int kSlidesPastControls = 8;

bool reachInto(const Rect& one, const Rect& other) {
    const Rect both = one.intersection(other);
    return both.width > kTouchingPixels && both.height > kTouchingPixels;
}

/// The box round all the boxes, a pixel larger for rounding: what it reaches into no further than the rims, none of
/// them reaches into. The searches below test it first, and the boxes one by one only where it reaches: most of the
/// controls and markers are far from a marker.
Rect outlineOf(const List<Rect>& boxes) {
    if (boxes.empty()) {
        return {};
    }
    Vec2 low = boxes.front().min();
    Vec2 high = boxes.front().max();
    for (const Rect& box : boxes) {
        low = Vec2::min(low, box.min());
        high = Vec2::max(high, box.max());
    }
    return Rect::fromMinMax(low - Vec2::one(), high + Vec2::one());
}

Rect slidBy(const Rect& box, Vec2 slide) {
    return {box.min() + slide, box.size()};
}

/// Whether one of the boxes, slid so, reaches into `other`; `outline` is theirs, before the slide.
bool oneReachesInto(const List<Rect>& boxes, const Rect& outline, Vec2 slide, const Rect& other) {
    return reachInto(slidBy(outline, slide), other) &&
           boxes.any([&](const Rect& box) { return reachInto(slidBy(box, slide), other); });
}

/// Whether the boxes, slid so, lie on one of the others.
bool liesOn(const List<Rect>& boxes, const List<Rect>& others, Vec2 slide = Vec2()) {
    const Rect outline = outlineOf(boxes);
    return others.any([&](const Rect& other) { return oneReachesInto(boxes, outline, slide, other); });
}

/// The lists one after the other, in one made large enough at once: the searches gather a few for every label.
List<Rect> joined(std::initializer_list<const List<Rect>*> lists) {
    std::size_t size = 0;
    for (const List<Rect>* list : lists) {
        size += list->size();
    }
    List<Rect> boxes;
    boxes.reserve(size);
    for (const List<Rect>* list : lists) {
        boxes.append(*list);
    }
    return boxes;
}

/// A label's pictures and the room between them.
List<Rect> withTheRoomBetween(const List<Rect>& pictures) {
    const List<Rect> rooms = roomsBetween(pictures);
    return joined({&pictures, &rooms});
}

/// How much of the boxes lies past the screen's edges, in square pixels.
float offScreen(const List<Rect>& boxes, Vec2 slide = Vec2()) {
    const Rect screen{Vec2(), Screen::size()};
    float outside = 0;
    for (const Rect& placed : boxes) {
        const Rect box = slidBy(placed, slide);
        const Rect inside = screen.intersection(box);
        outside += box.width * box.height - std::max(0.0f, inside.width) * std::max(0.0f, inside.height);
    }
    return outside;
}

/// Whether the boxes, slid so, lie on none of the others and no further past the screen's edges than they do.
bool standsClear(const List<Rect>& boxes, Vec2 slide, const List<Rect>& others) {
    // A square pixel of rounding.
    constexpr float kRounding = 1;
    return !liesOn(boxes, others, slide) && offScreen(boxes, slide) <= offScreen(boxes) + kRounding;
}

/// How far boxes that lie on a control slide one way to pass its far edge, less half the rims' room, which leaves no
/// doubt that they are clear; nothing where they lie on it nowhere.
float pastControl(const List<Rect>& boxes, Vec2 slide, Vec2 direction, const Rect& control) {
    float further = 0;
    for (const Rect& placed : boxes) {
        if (const Rect box = slidBy(placed, slide); reachInto(box, control)) {
            const Vec2 past = direction.x + direction.y > 0 ? control.max() - box.min() : box.max() - control.min();
            further = std::max(further,
                               std::abs(direction.x) * past.x + std::abs(direction.y) * past.y - kTouchingPixels / 2);
        }
    }
    return further;
}

/// The controls that one of the boxes could reach into while sliding along the other axis than `across`: those that
/// overlap one of them along `across` by more than the rims. Into `level`, whose room a search keeps for every way it
/// tries.
void levelWith(const List<Rect>& boxes, int across, const List<Rect>& controls, List<Rect>& level) {
    const auto levelAcross = [&](const Rect& box, const Rect& control) {
        return std::min(box.max()[across], control.max()[across]) - std::max(box.min()[across], control.min()[across]) >
               kTouchingPixels;
    };
    const Rect outline = outlineOf(boxes);
    level.clear();
    level.reserve(controls.size());
    for (const Rect& control : controls) {
        if (levelAcross(outline, control) && boxes.any([&](const Rect& box) { return levelAcross(box, control); })) {
            level.push_back(control);
        }
    }
}

/// The boxes, moved by `by`, into `moved`.
void shiftInto(const List<Rect>& boxes, Vec2 by, List<Rect>& moved) {
    moved.clear();
    moved.reserve(boxes.size());
    for (const Rect& box : boxes) {
        moved.push_back({box.min() + by, box.size()});
    }
}

/// Where boxes that slide from `from` one way, past every control they lie on at a time, first lie on none; none
/// within `kSlidesPastControls`, once the slide is no shorter than `shorterThan`, or once it leaves `reach`. Across the
/// way the boxes keep their place, so `level` need hold only the controls level with them there, as `levelWith` finds
/// them.
std::optional<Vec2> slideAlong(const List<Rect>& boxes, Vec2 from, Vec2 direction, const List<Rect>& level,
                               std::optional<float> shorterThan, const std::optional<Reach>& reach) {
    const Rect outline = outlineOf(boxes);
    Vec2 slide = from;
    for (int step = 0; step <= kSlidesPastControls; ++step) {
        // A slide only grows along its way, so one as long as the bound, or out of reach, can end no nearer.
        if ((shorterThan && slide.length() >= *shorterThan) || !within(reach, slide)) {
            return std::nullopt;
        }
        const Rect moved = slidBy(outline, slide);
        float further = 0;
        for (const Rect& control : level) {
            if (reachInto(moved, control)) {
                further = std::max(further, pastControl(boxes, slide, direction, control));
            }
        }
        if (further <= 0) {
            return slide;
        }
        slide += direction * further;
    }
    return std::nullopt;
}

/// The shortest slide, in screen pixels, up, down, left or right, that takes the boxes clear of the controls and no
/// further past the screen's edges; none where every way is blocked, or none is shorter than `shorterThan`. With
/// `turning`, a way may also turn once, where it has passed one of the controls it lies on: as a plate in a corner of
/// the screen, under one button and beside another, slides out from under the first and then along the second. Only
/// slides within `reach` count.
std::optional<Vec2> wayClear(const List<Rect>& boxes, const List<Rect>& all, const std::optional<Reach>& reach,
                             bool turning = false, std::optional<float> shorterThan = std::nullopt) {
    const Rect outline = outlineOf(boxes);
    // A way that turns tries each control it lies on for its first leg, and sorts out the controls level with it after
    // each: with a bound, those out of its reach are left out first, as they are most of them.
    const std::optional<List<Rect>> near =
        turning && shorterThan ? std::optional(withinReach(all, outline, *shorterThan)) : std::nullopt;
    const List<Rect>& controls = near ? *near : all;
    std::optional<Vec2> best;
    // Only a way shorter than the best so far counts: the searches stop at that length, before the tests of standing
    // clear, which cost far more than the lengths.
    const auto bound = [&] { return best ? std::optional(best->length()) : shorterThan; };
    const auto consider = [&](const std::optional<Vec2>& slide, const List<Rect>& others) {
        if (const std::optional<float> within = bound(); slide && (!within || slide->length() < *within) &&
                                                         Labels::within(reach, *slide) &&
                                                         standsClear(boxes, *slide, others)) {
            best = slide;
        }
    };
    // A way keeps the boxes where they stand across it, so it can take them onto none but the controls level with
    // them there: those are sorted out once for each straight way's axis, and once for each turn.
    std::optional<List<Rect>> levelAcross[2];
    // The boxes after a turn's first leg, and the controls level with them there, in room kept from turn to turn.
    List<Rect> turned;
    List<Rect> level;
    // The first legs taken one way. Controls in a row, as the top bar's parts, share their far edge, and a turn after
    // the same leg finds the same ways, none of which can then be shorter than the best.
    List<float> legs;
    for (const Vec2 direction : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        const int across = direction.x != 0 ? 1 : 0;
        legs.clear();
        if (!turning) {
            if (!levelAcross[across]) {
                levelWith(boxes, across, controls, levelAcross[across].emplace());
            }
            consider(slideAlong(boxes, Vec2(), direction, *levelAcross[across], bound(), reach), *levelAcross[across]);
            continue;
        }
        for (const Rect& control : controls) {
            const float past = reachInto(outline, control) ? pastControl(boxes, Vec2(), direction, control) : 0;
            // A way that turns is no shorter than its first leg.
            if (const std::optional<float> within = bound();
                past <= 0 || (within && (direction * past).length() >= *within) || legs.contains(past) ||
                !Labels::within(reach, direction * past)) {
                continue;
            }
            legs.push_back(past);
            const Vec2 turn = direction * past;
            shiftInto(boxes, turn, turned);
            levelWith(turned, 1 - across, controls, level);
            for (const Vec2 side : {Vec2(direction.y, direction.x), Vec2(-direction.y, -direction.x)}) {
                consider(slideAlong(boxes, turn, side, level, bound(), reach), level);
            }
        }
    }
    return best;
}

/// The nearest slide, ring by ring on a grid, that takes the boxes clear of the others and no further past the screen's
/// edges: the last way for a place's marker that every straight way and every way that turns once leaves on another,
/// as in a corner where a tooltip, the screen's buttons and other markers stand at once.
std::optional<Vec2> nearestClear(const List<Rect>& boxes, const List<Rect>& others, const std::optional<Reach>& reach) {
    constexpr float kGridPixels = 24;
    constexpr int kRings = 20;
    for (int ring = 1; ring <= kRings; ++ring) {
        // Once the reach lies within the ring, no slide on it or further out is within reach.
        if (const float far = float(ring) * kGridPixels;
            reach && reach->slides().xMin() > -far && reach->slides().xMax() < far && reach->slides().yMin() > -far &&
            reach->slides().yMax() < far) {
            break;
        }
        std::optional<Vec2> best;
        const auto consider = [&](int x, int y) {
            const Vec2 slide = Vec2(float(x), float(y)) * kGridPixels;
            if ((!best || slide.length() < best->length()) && within(reach, slide) &&
                standsClear(boxes, slide, others)) {
                best = slide;
            }
        };
        for (int step = -ring; step <= ring; ++step) {
            consider(step, -ring);
            consider(step, ring);
            if (step != -ring && step != ring) {
                consider(-ring, step);
                consider(ring, step);
            }
        }
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Vec2> wayClearWithin(const List<Rect>& boxes, const List<Rect>& others,
                                   const std::optional<Reach>& reach) {
    const std::optional<Vec2> straight = wayClear(boxes, others, reach, false);
    const std::optional<Vec2> turning =
        wayClear(boxes, others, reach, true, straight ? std::optional(straight->length()) : std::nullopt);
    return turning ? turning : straight;
}

std::optional<Vec2> Label::slideClear(const List<Rect>& home, Vec2 slid, const List<Rect>& controls) {
    // A marker that another stands between its shield and its name seems to carry the other's name: it keeps the room
    // between its own pictures clear, and keeps out of the room between another's, wherever such a way is near.
    const LabelsThisFrame& labels = LabelsThisFrame::of(object()->parent());
    // On the controls or on the pictures of those it gives way to, as `mustClear` below holds them.
    const auto liesOnWhatItMustClear = [&](const List<Rect>& boxes) {
        return liesOn(boxes, controls) ||
               labels.anyOther(*this, true, [&](const List<Rect>& pictures) { return liesOn(boxes, pictures); });
    };
    // A sailing ship's marker, which gives way to the places' and shows no name, leaves that to them.
    if (moves()) {
        if (!liesOnWhatItMustClear(home)) {
            return Vec2();
        }
        const List<Rect> mustClear = labels.withOthers(controls, *this, true);
        if (slid != Vec2() && standsClear(home, slid, mustClear)) {
            if (_steppedBackAt) {
                return slid;
            }
            const std::optional<Vec2> way =
                wayClearOf(home, mustClear, labels.withOthers(controls, *this, false), controls, true);
            return way && way->length() <= slid.length() * kMuchShorter ? *way : slid;
        }
        return wayClearOf(home, mustClear, labels.withOthers(controls, *this, false), controls, false);
    }
    const List<Rect> together = withTheRoomBetween(home);
    // Into the room of one that it does not give way to as well: that one could clear it only by moving all of itself.
    const List<Rect> rooms = labels.roomsOfOthers(*this);
    // Most lie on nothing: the lists of what they keep clear of are made only for those that have to look further.
    if (!liesOnWhatItMustClear(together) && !liesOn(together, rooms)) {
        _keepsNoRoom = false;
        _cornered = false;
        return Vec2();
    }
    const List<Rect> mustClear = labels.withOthers(controls, *this, true);
    const List<Rect> roomClear = joined({&mustClear, &rooms});
    // Where it stands clear already it stays, or two markers that slide beside each other would change places in every
    // frame; unless a way much shorter has opened since, as where it chose while the map still zoomed in. One that
    // found no way with its room clear last time stays while it lies on nothing.
    // Only the straight ways are looked at in every frame: the longer search runs when it has to move.
    if (slid != Vec2() && within(_reach, slid) &&
        (_keepsNoRoom ? standsClear(home, slid, mustClear) : standsClear(together, slid, roomClear))) {
        if (_steppedBackAt) {
            return slid;
        }
        const List<Rect> everyone = labels.withOthers(controls, *this, false);
        std::optional<Vec2> way = roomyWayClearOf(together, roomClear, rooms, everyone, true);
        if (!way && _keepsNoRoom) {
            way = wayClearOf(home, mustClear, everyone, controls, true);
        }
        return way && way->length() <= slid.length() * kMuchShorter ? *way : slid;
    }
    // Not at the price of a long way from its place, though: a marker far from its island reads no better.
    _cornered = false;
    const List<Rect> everyone = labels.withOthers(controls, *this, false);
    const std::optional<Vec2> plain = wayClearOf(home, mustClear, everyone, controls, false);
    const std::optional<Vec2> roomy = roomyWayClearOf(together, roomClear, rooms, everyone, false);
    _keepsNoRoom = !roomy || (plain && roomy->length() > plain->length() + kRoomDetourPixels);
    return _keepsNoRoom ? plain : roomy;
}

std::optional<Vec2> Label::roomForAll(const List<Rect>& home, const List<Rect>& controls) const {
    const LabelsThisFrame& labels = LabelsThisFrame::of(object()->parent());
    const List<Rect> everyone = labels.withOthers(controls, *this, false, true);
    const List<Rect> together = withTheRoomBetween(home);
    if (std::optional<Vec2> way = wayClear(together, everyone, _reach)) {
        return way;
    }
    return wayClear(together, everyone, _reach, true);
}

std::optional<Vec2> Label::roomyWayClearOf(const List<Rect>& together, const List<Rect>& roomClear,
                                           const List<Rect>& rooms, const List<Rect>& everyone,
                                           bool straightOnly) const {
    // The shorter of the best straight way and the best that turns once after passing what it lies on: a way straight
    // past a neighbour and the room under its shield is often much longer than one that steps aside.
    const auto shortest = [&](const List<Rect>& avoided) {
        std::optional<Vec2> way = wayClear(together, avoided, _reach);
        if (!straightOnly) {
            if (const std::optional<Vec2> turned =
                    wayClear(together, avoided, _reach, true, way ? std::optional(way->length()) : std::nullopt)) {
                way = turned;
            }
        }
        return way;
    };
    // Beside every other marker and its room where there is room, so as to hide none; else beside those it gives way
    // to.
    const List<Rect> everything = joined({&everyone, &rooms});
    for (const List<Rect>* avoided : std::array<const List<Rect>*, 2>{&everything, &roomClear}) {
        if (const std::optional<Vec2> way = shortest(*avoided)) {
            return *way;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Label::wayClearOf(const List<Rect>& home, const List<Rect>& mustClear, const List<Rect>& everyone,
                                      const List<Rect>& controls, bool straightOnly) {
    // Beside every other marker where there is room, so as to hide none.
    const LabelsThisFrame& labels = LabelsThisFrame::of(object()->parent());
    for (const List<Rect>* avoided : std::array<const List<Rect>*, 2>{&everyone, &mustClear}) {
        if (const std::optional<Vec2> way = wayClear(home, *avoided, _reach)) {
            return *way;
        }
    }
    if (straightOnly) {
        return std::nullopt;
    }
    // Where no straight way is clear, as in a corner of the screen where the screen's buttons stand, the shortest that
    // turns once: clear of those it gives way to only, as a long way round every marker takes it far from its place,
    // and with no marker between a shield and its name, which such a way round easily leaves there.
    const List<Rect> roomClear = labels.withOthers(controls, *this, true, true);
    if (const std::optional<Vec2> way = wayClear(withTheRoomBetween(home), roomClear, _reach, true)) {
        return *way;
    }
    // A sailing ship's marker gives way where it finds no room, until it sails on: the places' markers stay where the
    // player finds them.
    if (moves()) {
        return std::nullopt;
    }
    if (const std::optional<Vec2> way = nearestClear(withTheRoomBetween(home), roomClear, _reach)) {
        return *way;
    }
    // A place's marker with no room within its reach of its island gives way where it stands, rather than stand by
    // another island: its name plate hides, and its shield stays.
    if (_reach) {
        return std::nullopt;
    }
    // Hemmed in by those it gives way to, as where a marker with the right of way has slid from under the screen's
    // buttons onto the only room it had: they make room for it in turn, since it has nowhere else to go.
    _cornered = true;
    return wayClear(home, controls, _reach).value_or(wayClear(home, controls, _reach, true).value_or(Vec2()));
}

bool Label::keepsItsCorner(const List<Rect>& home, Vec2 slid, const List<Rect>& controls) const {
    return within(_reach, slid) && standsClear(home, slid, controls);
}

bool Label::standsClearOfThoseItGivesWayTo(const List<Rect>& home, Vec2 slide, const List<Rect>& controls) const {
    return !liesOn(home, LabelsThisFrame::of(object()->parent()).withOthers(controls, *this, true), slide);
}

} // namespace tw::Labels
