#pragma once

// The gestures that choose a target. They report the choice as data, and a time-out not at all.

#include "engine/math/Color.h"
#include "game/battle/scene/gestures/Gesture.h"

namespace tw {

class BattlePortrait;
class HeroesHealthPanel;

/// An arrow in the scene that reports any press, wherever it lands.
class GestureSelectArrow : public Component {
    TW_CLASS(GestureSelectArrow, Component);

    Event<int> onClick;
    int selectId = 0;

private:
    void frameUpdate() override;
};

/// Chooses among arrows, one for each enemy.
class GestureMultiSelect : public Gesture {
    TW_CLASS(GestureMultiSelect, Gesture);

    void setParameters(const SelectorParameters& parameters) override;
    void startGesture() override;
    /// Shrinks an arrow away; the chosen one then takes the widget with it.
    void animateHideScale(int arrowId);

protected:
    void onTouch(int buttonId);

    int _selectedButtonId = -1;

private:
    void setHate(const Ref<GestureSelectArrow>& arrow);

    List<Ref<GestureSelectArrow>> selectButtons;
    Color _hateColor{1, 0, 0, 1};
};

/// Chooses among the enemies' portraits. It shares its object with their panel, and so never switches that off.
class GestureMultiSelect2D : public GestureMultiSelect {
    TW_CLASS(GestureMultiSelect2D, GestureMultiSelect);

    void setParameters(const SelectorParameters& parameters) override;
    void resetGesture() override {}
    void stopGesture() override;
    void animateHide() override;

private:
    void frameUpdate() override;
    void choose(const Ref<BattlePortrait>& portrait);

    Ref<HeroesHealthPanel> _panel;
    /// Tells the player what to do.
    Ref<SceneObject> _prompt;
    /// The last one chosen, also in an earlier showing.
    Ref<BattlePortrait> _battlePortrait;
};

} // namespace tw
