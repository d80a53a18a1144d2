#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <cstdint>
#include <functional>
#include <string>

// What the map's markers ask of each other and of the controls over them, worked out once a frame for them all.
namespace tw::Labels {

class Label;

/// Where the controls over the labels stand this frame: the top bar's parts, the navigation bar, and the buttons of
/// the screen that holds the labels, but for the labels' own. Every label asks, and working it out for each costs a
/// good part of a map frame.
const List<Rect>& controlsThisFrame(const Ref<SceneObject>& container);

/// The labels' container on the screen this frame, in pixels: every label reads it twice or more, and each reading
/// walks up to the canvas.
Rect containerAreaThisFrame(const Ref<SceneObject>& container);

/// The pictures of the labels of one container that show this frame: as they stood when the first label asked, or
/// where they slid to since.
class LabelsThisFrame {
public:
    static LabelsThisFrame& of(const Ref<SceneObject>& container) {
        static LabelsThisFrame labels;
        if (labels._frame != Time::frameCount() || labels._container != container) {
            labels.measure(container);
        }
        return labels;
    }

    /// `boxes`, followed by those of all the others, or only of those that the label gives way to or that have no room
    /// but where they stand; with the room between each one's pictures, or not. None steps aside for a sailing ship's
    /// marker that makes way for it: were the two to step aside for each other as the ship sails, each would go where
    /// the other left in the frame before, and lie on it.
    List<Rect> withOthers(const List<Rect>& boxes, const Label& label, bool onlyThoseItGivesWayTo,
                          bool withTheRoom = false) const;
    /// Whether `holds` is true of the pictures of one of the others that `withOthers` gives, without the room: most
    /// labels lie on none of them, and the list of them all is made only for those that do.
    bool anyOther(const Label& label, bool onlyThoseItGivesWayTo,
                  const std::function<bool(const List<Rect>&)>& holds) const;
    /// The room between the shield and the name of each of the other places' markers.
    List<Rect> roomsOfOthers(const Label& label) const;
    /// Where the label goes this frame, once it has placed itself: the labels that ask after it slide clear of that.
    void standsAt(const Label& label, const List<Rect>& boxes);
    /// The pictures of every label, its captain's among them, and the taunts placed so far in this frame: what a taunt
    /// keeps clear of.
    List<Rect> aroundTaunts() const;
    /// Where the islands of the other places' markers stand on the screen, in pixels: a marker stands no nearer to one
    /// of them than to its own, or it reads as that island's. Those past the screen's edges are out of sight.
    List<Vec2> islandsBesides(const Label& label) const;
    /// Where a taunt stands this frame: those placed after it keep clear of it.
    void tauntStandsAt(const Rect& box) { _taunts.push_back(box); }

private:
    /// What tells which of two labels that lie on each other gives way and slides, read once a frame for each: the
    /// searches of every label meet every other.
    struct Rank {
        bool moves = false;
        /// Its object's name, as it reads when asked: the object outlives the frame.
        const std::string* name = nullptr;

        static Rank of(const Label& label);
        bool givesWayTo(const Rank& other) const;
    };

    /// A label's pictures, and the room between them, which every other label's search asks for.
    struct Shown {
        Ref<Label> label;
        Rank rank;
        List<Rect> pictures;
        List<Rect> rooms;
    };

    void measure(const Ref<SceneObject>& container);
    /// Whether `withOthers` takes the other's pictures for a label ranked `own`.
    static bool counts(const Shown& other, const Label& label, const Rank& own, bool onlyThoseItGivesWayTo);

    /// A place's marker and where its island stands on the screen.
    struct Island {
        const Label* label;
        Vec2 at;
    };

    std::int64_t _frame = -1;
    Ref<SceneObject> _container;
    List<Shown> _shown;
    List<Island> _islands;
    List<Rect> _taunts;
};

} // namespace tw::Labels
