#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

enum class Transition { None, ColorTint };
TW_ENUM(Transition);

/// The tints of a control in its four states.
struct ColorBlock {
    Color normal;
    Color highlighted;
    Color pressed{0.75f, 0.75f, 0.75f};
    Color disabled{0.55f, 0.55f, 0.55f, 0.8f};
    float colorMultiplier = 1;
    float fadeDuration = 0.08f;

    /// With the multiplier applied.
    Color colorOf(SelectionState state) const;
};
TW_STRUCT(ColorBlock);

/// The base of controls: follows the finger, takes the selection when pressed, and tints a graphic by its state.
/// A control that is not interactable still takes its events, and ignores them.
class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
    TW_CLASS(Selectable, UiComponent);

public:
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// `interactable`, unless a `CanvasGroup` above says no.
    virtual bool isInteractable() const;

    /// The object's own graphic when none was set.
    Ref<Graphic> targetGraphic() const;
    void setTargetGraphic(const Ref<Graphic>& graphic);
    const ColorBlock& colors() const { return _colors; }
    void setColors(const ColorBlock& colors);
    Transition transition() const { return _transition; }
    void setTransition(Transition transition);

    SelectionState selectionState() const;
    bool isPressed() const { return _pointerDown; }
    void select();

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;
    void onSelect() override;
    void onDeselect() override;
    void whenFieldsChanged() override { refreshState(); }

protected:
    virtual void doStateTransition(SelectionState state, bool instant);
    void refreshState(bool instant = false);
    /// Active, enabled and interactable.
    bool acceptsInput() const { return isActiveAndEnabled() && isInteractable(); }

    void whenEnabled() override { refreshState(true); }
    void whenDisabled() override;
    void whenParentChanged() override { refreshState(true); }
    void whenGroupChanged() override { refreshState(); }

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _selected = false;
};

} // namespace tw
