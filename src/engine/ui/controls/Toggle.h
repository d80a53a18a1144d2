#pragma once

#include "engine/ui/controls/Selectable.h"

namespace tw {

class ToggleGroup;

/// A switch that a tap flips. It shows its `_checkmark` object while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    TW_CLASS(Toggle, Selectable);

public:
    /// Raised for changes from code too. In a group, the toggle that goes off is told first.
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    /// The nearest group above the toggle when none was set.
    Ref<ToggleGroup> group() const;
    void setGroup(const Ref<ToggleGroup>& group);

    void onPointerClick(PointerEventData& event) override;
    void onSubmit() override;
    void whenFieldsChanged() override;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
    void whenParentChanged() override;

private:
    void set(bool on, bool notify);
    void apply(bool on, bool notify);
    void updateMembership();

    bool _isOn = false;
    Ref<SceneObject> _checkmark;
    Ref<ToggleGroup> _group;
    Ref<ToggleGroup> _joinedGroup;
};

/// Keeps at most one of its active toggles on.
class ToggleGroup : public Component {
    TW_CLASS(ToggleGroup, Component);

public:
    /// Whether the toggle that is on may be switched off, leaving none.
    bool allowSwitchOff = false;

    Ref<Toggle> activeToggle() const;

private:
    friend class Toggle;

    List<Ref<Toggle>> _toggles;
};

} // namespace tw
