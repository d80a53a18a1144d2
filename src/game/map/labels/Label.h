#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Rect.h"
#include "game/map/camera/GlobalMapInputHandler.h"
#include "game/map/labels/WayClear.h"

namespace tw {

class Camera;
class IAutoBotModel;
class Image;
class MapSceneObject;
class Material;
class NotifiableTarget;
class RectTransform;
class TauntMessenger;
enum class NotificationType;
struct MapObject;

/// The label of something that the bot may attack next.
class IAutobotVictim : public virtual Object {
public:
    virtual bool isVictim() const = 0;
    /// What a tooltip about it points at.
    virtual Ref<SceneObject> victimAnchor() const = 0;
    virtual void pushCurrentVictim(const Ptr<IAutoBotModel>& autobotModel) = 0;
};

/// Gives the images of one label one copy of a material, and with it their two colours.
class IconMaterialWrapper : public Component {
    TW_CLASS(IconMaterialWrapper, Component);

    void setMaterialTo(const List<Ref<Image>>& images);
    void colorizeShield(Color color);
    void colorizeLabel(Color color);
    /// Both.
    void colorize(Color color);

private:
    const Ptr<Material>& instance();

    Ptr<Material> _labelMaterial;
    Ptr<Material> _labelMaterialInstance;
};

namespace Labels {

/// A marker that follows a scene object over the map. Its anchor is the bottom left corner of the labels' container.
class Label : public GlobalMapInputRedirect, public IPointerClickHandler {
    TW_CLASS(Label, GlobalMapInputRedirect);

    /// Below this field of view the map counts as zoomed in.
    static constexpr float CameraFOVCloseThreshold = 23;

    Event<const Ref<Label>&> onClick;
    Event<> onVisibleChange;
    std::string soundName;

    /// Once, before anything else.
    virtual void init(const Ref<MapSceneObject>& target);
    void update(const Ptr<MapObject>& data);

    bool isInScreenRange() const { return _isInScreenRange; }
    bool isInSceenCenter() const { return _isInSceenCenter; }
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// Over its object, or as far towards it as its range allows.
    Vec2 projectedPosition() const;

    void click();
    void onPointerClick(PointerEventData&) override { click(); }

    /// A marker under the controls over the map (the top bar's parts, the navigation bar, the screen's own buttons)
    /// would hide them or be hidden by them: it slides the shortest way clear of them, and of the screen's edges, and
    /// goes on taking taps there, since a place must stay tappable; a place's marker no further than its own size from
    /// its island.
    void keepClearOfControls();
    /// Whether its object sails about: of two labels that lie on each other, such a one gives way to a place's.
    virtual bool moves() const { return false; }
    /// False while something else places the label, such as the arrows at the screen's edge: that then has it keep
    /// clear of the controls.
    virtual bool placesItself() const { return true; }
    /// While a moving label has no room clear of the others: it shows nothing then, and takes no tap.
    bool givesWay() const { return _givesWay; }
    /// While a place's label has no room within its own size of its island: its name plate hides and takes no tap
    /// until there is, and its shield stays by the island.
    bool plateGivesWay() const { return _plateGivesWay; }
    /// While a place's label stands where its last search found no room clear of the labels it gives way to, and took
    /// a way clear of the controls alone: those then keep clear of it in turn.
    bool cornered() const { return _cornered; }
    /// The screen boxes of its pictures that take taps, and of the names it shows, as they stand: without a name plate
    /// that gives way.
    List<Rect> shownPictures() const;
    /// The same where it is going: where it stands, or where it glides to; `pixelsPerUnit` is its container's.
    List<Rect> picturesWhereItGoes(Vec2 pixelsPerUnit) const;

    /// A label follows its object a little way past the screen's edge; its name plate stops at the edge, so that the
    /// name reads whole for as long as it shows.
    void keepPlateOnScreen();

protected:
    /// Shows the state of a map object of the label's kind.
    virtual void display(const Ptr<MapObject>&) {}
    virtual std::optional<NotificationType> notificationType() const { return std::nullopt; }
    /// The far corner of the range in which the label shows, in viewport units.
    virtual Vec2 visibleOffset() const { return {1.2f, 1.1f}; }
    /// Switches the parts on or off once the range has been tested; tells whether the label must be placed. The kinds
    /// read the zoom here too, so no other hook follows the field of view.
    virtual bool visibleElements() { return _isInScreenRange; }
    virtual void updatePosition() { setAnchoredPosition(projectedPosition()); }
    /// Whose rival's taunts show beside the label, if any.
    virtual Ref<TauntMessenger> messenger() const { return nullptr; }
    /// The child that slides back onto the screen: the name plate by default.
    virtual const char* plateName() const { return PlateName; }
    /// What of the plate must stay on the screen, in pixels: its own box, unless parts of it reach out of it.
    virtual Rect plateOnScreen(const RectTransform& plate) const;

    /// Gives `shown` back.
    static bool setShown(ObjectArg part, bool shown);
    /// Has the parts shown and placed anew in this frame, although nothing moved.
    void invalidate() { _lastView.reset(); }
    /// The map's camera, looked up again once the scene that held it is gone.
    const Ref<Camera>& environmentCamera();
    bool isCloseRange() const;
    /// In the container's units, however far off the screen.
    Vec2 targetPosition() const;

private:
    /// All that the label's place depends on.
    struct View {
        Vec3 anchor;
        Vec3 cameraPosition;
        Quat cameraRotation;
        float fieldOfView = 0;
        Vec2 containerSize;

        bool operator==(const View&) const = default;
    };

    /// Where the label was placed, and where it slid to from there.
    struct Slide {
        Vec2 from;
        Vec2 to;
    };

    static constexpr char PlateName[] = "Plate";
    static constexpr char ShieldName[] = "Marker";
    /// A move of the plate smaller than this, in the label's units, is not worth a new layout.
    static constexpr float PlateStillness = 0.5f;

    void lateUpdate() override;
    void follow();
    /// Whether the view changed from `last` to `now` only by a move of its object, to `target` in viewport units, too
    /// small to place the label anew.
    bool barelyMoves(const View& last, const View& now, Vec2 target) const;
    /// A taunt beside the label stands aside, the shortest way, from the markers, the controls and the taunts placed
    /// before it in this frame: a bubble over a name hides it, and one under a button is cut and takes its taps.
    void keepTauntClear();
    /// The slide, in screen pixels, that takes pictures standing at `home` clear of the controls: none where they lie
    /// on none, the one they stand at (`slid`) while it keeps them clear and no way of half its length is, or else the
    /// shortest; nothing where a moving label finds no room and gives way.
    std::optional<Vec2> slideClear(const List<Rect>& home, Vec2 slid, const List<Rect>& controls);
    /// The slide that takes pictures and the room between them (`together`), which lie on some of `roomClear`, clear
    /// of them, straight or turning once: beside every other marker and its room (`everyone` holds the controls and
    /// the other markers, `rooms` the room of the other places' markers) where there is room; nothing where no such
    /// way is, or, with `straightOnly`, where no straight way is clear.
    std::optional<Vec2> roomyWayClearOf(const List<Rect>& together, const List<Rect>& roomClear,
                                        const List<Rect>& rooms, const List<Rect>& everyone, bool straightOnly) const;
    /// The slide that takes pictures standing at `home`, which lie on some of `mustClear`, clear of them: beside every
    /// other marker (`everyone`, with the controls) where there is room; nothing where a moving label finds none, or,
    /// with `straightOnly`, where no straight way is clear. Both searches of a marker share `everyone`.
    std::optional<Vec2> wayClearOf(const List<Rect>& home, const List<Rect>& mustClear, const List<Rect>& everyone,
                                   const List<Rect>& controls, bool straightOnly);
    /// The slide within reach that takes pictures standing at `home`, and the room between them, clear of every other
    /// marker and the controls: where a place's name plate that gave way shows again. Clear of those it gives way to
    /// alone, it would show as soon as they stepped aside for its shield, and hide again as they came back.
    std::optional<Vec2> roomForAll(const List<Rect>& home, const List<Rect>& controls) const;
    /// The slide for pictures standing at `home` (`toHome` from where they stand), where a place's label keeps by its
    /// island (`island`, in screen pixels): with its name plate where there is room for all, or else with its shield
    /// alone. `shownHome` then holds its pictures as they stand once it has searched, from home.
    std::optional<Vec2> placeClear(const List<Rect>& home, Vec2 toHome, Vec2 slid, const List<Rect>& controls,
                                   Vec2 island, List<Rect>& shownHome);
    /// Whether its shield, standing at `home`, still stands clear of the controls and by its island at the slide it
    /// took when it was cornered.
    bool keepsItsCorner(const List<Rect>& home, Vec2 slid, const List<Rect>& controls) const;
    /// Hides its name plate and lets its taps through, or shows it again; the shield goes back over its island, or
    /// along with the plate.
    void plateGiveWay(bool giving);
    /// The shield over its island while the name plate gives way, or else as far from its home as the plate, which
    /// stands at `plateAt`, is from the plate's.
    void placeShield(Vec2 plateAt);
    /// Its pictures that take taps, its name plate's among them even while it gives way, or leaving that plate out.
    List<Rect> picturesOf(bool withThePlate) const;
    /// Those of its name plate alone.
    List<Rect> platePictures() const;
    /// Whether pictures standing at `home`, slid by `slide`, lie on none of the controls and of the labels it gives way
    /// to.
    bool standsClearOfThoseItGivesWayTo(const List<Rect>& home, Vec2 slide, const List<Rect>& controls) const;
    /// Hides it and lets the taps through, or shows it again.
    void giveWay(bool giving);
    bool isTargetWithin(Vec2 farCorner) const;
    Vec2 containerSize() const;

    /// The child named by `plateName`, where the name stands.
    Ref<RectTransform> plate();
    /// The child that holds the shield over the plate, if the label has one; its home is read the first time.
    Ref<RectTransform> shield();

    Ref<MapSceneObject> _target;
    Ref<RectTransform> _plate;
    /// Where the template put the plate.
    std::optional<Vec2> _plateHome;
    /// The plate's box on the screen while `keepPlateOnScreen` asks for `plateOnScreen`, which it is by default.
    std::optional<Rect> _plateBox;
    Ref<RectTransform> _shield;
    bool _shieldLookedUp = false;
    /// Where the template put the shield.
    Vec2 _shieldHome;
    /// How far the shield goes along with a plate kept on the screen while the plate shows, in screen pixels. Nothing
    /// for a label with no shield of its own to move, as a region's on the world map: its pictures stay by the island
    /// while the name alone moves, and a search that moved them with the name would find room where there is none.
    Vec2 _shieldAlongPixels;
    Ref<Camera> _environmentCamera;
    Ref<NotifiableTarget> _notifiable;
    std::optional<View> _lastView;
    std::optional<Slide> _slide;
    /// The slide it glides to, in its units.
    std::optional<Vec2> _aim;
    /// Whether it showed in the last frame, placed by its slide: it glides from there to a new one.
    bool _glides = false;
    bool _givesWay = false;
    bool _plateGivesWay = false;
    bool _cornered = false;
    /// The slides that keep a place's label by its island, in screen pixels, while it searches; none for a ship's or
    /// an arrow's.
    std::optional<Reach> _reach;
    /// Whether the last search found no way with the room between its pictures clear, and took one without.
    bool _keepsNoRoom = false;
    /// The slide it aimed at the frame before last.
    std::optional<Vec2> _aimBefore;
    /// The place, in its units, at which it stepped back to a way it had left the frame before: while it stands
    /// there, it takes no shorter way.
    std::optional<Vec2> _steppedBackAt;
    /// The place, in its units, at which it was cornered: while it stands there, it keeps the way it took then.
    std::optional<Vec2> _corneredAt;
    Vec2 _targetViewportPos;
    bool _isInScreenRange = false;
    bool _isInSceenCenter = false;
};

} // namespace Labels
} // namespace tw
