#pragma once

#include "engine/scene/Component.h"

namespace tw {

class GUIInfoTactic;
class TacticIcon;

/// A row of tactics, one for each level, in which one slot may be selected and given another tactic. The template is
/// "GUI/Widgets/GUITacticsSelector". Whoever offers the candidates for a slot puts them into `tacticsList` and
/// calls `tacticChosen` with the one the player takes.
class GUITacticsSelector : public Component {
    TW_CLASS(GUITacticsSelector, Component);

    Event<const List<std::string>&> onTacticsChanged;

    const List<std::string>& currentTactics() const { return _currentTactics; }
    void setCurrentTactics(List<std::string> names);
    void tacticSelected(int slot);
    /// Puts the tactic into the selected slot, if there is one.
    void tacticChosen(const std::string& tacticName);
    void hideAll();
    void showInfoTactic();
    void hideInfoTactic();

protected:
    void whenStarted() override;

private:
    static constexpr int kNoSlot = -1;

    void updateCurrentTactics();
    void hideButtonSelect(int slot);

    /// Its children are the candidates for the selected slot.
    Ref<SceneObject> tacticsList;
    List<Ref<TacticIcon>> currentTacticsObjects;
    Ref<GUIInfoTactic> infoTactic;
    Ref<SceneObject> hideButton;

    int _selectedSlot = kNoSlot;
    List<std::string> _currentTactics;
};

} // namespace tw
