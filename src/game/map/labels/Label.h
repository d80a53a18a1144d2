#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Rect.h"
#include "game/map/camera/GlobalMapInputHandler.h"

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

class LabelsLayer;
struct MarkerBoxes;
struct MarkerShows;

/// A marker that follows a scene object over the map. Its anchor is the bottom left corner of the labels' container:
/// it stands over its object's point on the screen, and never moves to make room. Where it lies on another marker, the
/// lower one hides instead (`LabelsLayer`); the controls over the map are drawn over it and take the taps there.
class Label : public GlobalMapInputRedirect, public IPointerClickHandler {
    TW_CLASS(Label, GlobalMapInputRedirect);

    /// Below this field of view the map counts as zoomed in.
    static constexpr float CameraFOVCloseThreshold = 23;
    /// A part that hid stays hidden at least this long, so that a ship sailing along a name does not make it flicker.
    static constexpr float HideSeconds = 0.5f;
    /// How long a part that shows again takes to fade in; it hides at once.
    static constexpr float FadeSeconds = 0.15f;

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

    /// Projects its object anew and places itself, once its object or the camera moved; an idle map costs only the
    /// comparisons.
    void follow();
    /// Whether its object sails about: its marker hides while it lies on a place's.
    virtual bool moves() const { return false; }
    /// Whether it stands as an arrow at the screen's edge, which the clamp area places.
    virtual bool pointsFromTheEdge() const { return false; }
    /// Whether it hides where it lies on the map's other markers, and they where they lie on it; the cards of the
    /// clan war's sea keep apart by their own rules.
    virtual bool sharesTheMap() const { return true; }

    /// What of it could show, in screen pixels, as it stands: none while it is switched off.
    std::optional<MarkerBoxes> boxes() const;
    /// Whether anything it is drawn with changed since it was last asked.
    bool changedSinceAsked();
    /// Hides the parts that lie on other markers, or shows them again once they have been hidden long enough.
    void showOnly(const MarkerShows& shows);
    /// While its marker is hidden under another: it shows nothing then, and takes no tap.
    bool givesWay() const { return _wholeHiding.hidden; }
    /// While its name plate is hidden on another marker: it shows nothing and takes no tap.
    bool plateGivesWay() const { return _plateHiding.hidden; }
    /// The screen boxes of its pictures that take taps, and of the names it shows, as they stand.
    List<Rect> shownPictures() const;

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
    /// The part that hides as a whole while the marker gives way: the label itself, unless the template's animations
    /// already drive its opacity.
    virtual Ref<SceneObject> wholePart() const { return object(); }

    void lateUpdate() override;
    /// Gives `shown` back.
    static bool setShown(ObjectArg part, bool shown);
    /// Has the parts shown and placed anew in this frame, although nothing moved.
    void invalidate() { _lastView.reset(); }
    /// The map's camera, looked up again once the scene that held it is gone.
    const Ref<Camera>& environmentCamera();
    bool isCloseRange() const;
    /// In the container's units, however far off the screen.
    Vec2 targetPosition() const;
    /// The child that holds the shield, if the label has one.
    Ref<RectTransform> shield() const;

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

    /// What the boxes of its pictures depend on besides its place: the zoom's and the arrow's animations move its
    /// parts, a new name grows its plate, and a taunt grows beside it.
    struct Looks {
        Vec2 at;
        Vec2 plateAt;
        Vec3 plateScale;
        Vec2 plateSize;
        Vec3 shieldAt;
        bool active = false;
        bool pointer = false;
        std::optional<Vec3> tauntScale;
        int shownStates = 0;

        bool operator==(const Looks&) const = default;
    };

    /// A part that hides where it lies on another marker, and fades.
    struct Hiding {
        /// Whether it lies on another marker, as last measured.
        bool wanted = false;
        bool hidden = false;
        /// When it last lay on another, in unscaled seconds.
        float since = 0;
    };

    static constexpr char PlateName[] = "Plate";
    static constexpr char ShieldName[] = "Marker";

    Looks looks() const;
    /// Hides the part at once where it lies on another marker; `fade` shows it again.
    static void hide(Hiding& hiding, bool wanted, const Ref<SceneObject>& part);
    /// Shows the parts that have been clear long enough again, and takes their opacity a step up; gives back whether
    /// any is still on its way.
    void fade();
    static bool fadeIn(const Ref<SceneObject>& part);
    bool isTargetWithin(Vec2 farCorner) const;
    Vec2 containerSize() const;
    /// The child named "Plate", where the name stands, under the shield where the template puts it.
    Ref<RectTransform> plate() const;
    Ref<SceneObject> tauntPart() const;

    Ref<MapSceneObject> _target;
    mutable Ref<RectTransform> _plate;
    mutable bool _plateLookedUp = false;
    mutable Ref<RectTransform> _shield;
    mutable bool _shieldLookedUp = false;
    Ref<Camera> _environmentCamera;
    Ref<NotifiableTarget> _notifiable;
    Ref<LabelsLayer> _layer;
    std::optional<View> _lastView;
    std::optional<Looks> _lastLooks;
    /// Counts the states shown, so that a new one's parts are measured anew.
    int _shownStates = 0;
    Hiding _wholeHiding;
    Hiding _plateHiding;
    Hiding _tauntHiding;
    /// Whether a part is on its way to or from hidden.
    bool _fading = false;
    Vec2 _targetViewportPos;
    bool _isInScreenRange = false;
    bool _isInSceenCenter = false;
};

} // namespace Labels
} // namespace tw
