#pragma once

#include "game/map/labels/Label.h"

namespace tw {

class AnimatorPreserves;

namespace Labels {

/// A label that turns into an arrow at the screen's edge while its object is out of sight, and that hides while the
/// player deals with another object.
class LabelWithPointer : public Label {
    TW_CLASS(LabelWithPointer, Label);

    void init(const Ref<MapSceneObject>& target) override;
    bool isPointerMode() const;
    bool pointsFromTheEdge() const override { return isPointerMode(); }
    /// Moves the arrow, and turns it towards its object.
    void placePointer(Vec2 position);

protected:
    void whenStarted() override;
    Vec2 visibleOffset() const override;
    bool visibleElements() final;
    void updatePosition() override;
    /// The kind's own share of `visibleElements`.
    virtual bool showParts() = 0;
    /// The shield, in which the arrow turns: the label's own opacity follows the player's interactions.
    Ref<SceneObject> wholePart() const override;

    Ref<IconMaterialWrapper> _iconMaterialWrapper;
    Ref<Image> _labelBackground;
    Ref<Image> _iconBackground;
    /// The arrow; it points to the right.
    Ref<Image> _pointerBackground;

private:
    bool isVisibleWhileInteracting(const Ptr<MapObject>& interaction) const;
    void followInteraction(const Ptr<MapObject>& interaction);
    /// As an arrow the label is one of the map's controls, drawn over the rivals' taunts as the map's buttons are (and
    /// under those), and it takes the taps where a taunt lies over it; by its island it is drawn with the other
    /// markers, under its own site's taunt.
    void drawAsAControl(bool control);

    Ref<AnimatorPreserves> _animatorPreserves;
    bool _drawnAsAControl = false;
};

/// The part of the labels' container that the arrows stay in. It also keeps them apart.
class ClampArea : public Component {
    TW_CLASS(ClampArea, Component);

    static constexpr float AllowedOverlap = 100;

    /// Moves ascending places apart, keeping them at `max` or less.
    static void spread(List<float>& places, float max, float spacing);

    void add(const Ref<LabelWithPointer>& label) { _labels.push_back(label); }
    /// Stands each arrow at the area's edge nearest its object, a whole arrow apart from its neighbours along the edge.
    /// Once a frame, after the labels have followed their objects.
    void placeArrows();

private:
    void drawInOrder(const List<Ref<LabelWithPointer>>& arrows, const List<Vec2>& places, int axis);

    /// The maps' templates set a whole arrow apart here, 232 units: the arrow's 216 and one step of the interface's
    /// spacing. Arrows only 100 units apart lie half on each other, so that a finger on one finds its neighbour's,
    /// and the icons in them read as one. 100 stays the default for a template that draws its arrows that small.
    float _spacing = AllowedOverlap;
    List<Ref<LabelWithPointer>> _labels;
};

} // namespace Labels
} // namespace tw
