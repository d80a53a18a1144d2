#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Animator;
class Image;
class Slider;

/// How far the player has come through an encounter's levels, as a boat on a track.
class ProgressPanelEncounter : public Component {
    TW_CLASS(ProgressPanelEncounter, Component);

    /// Makes the panel as the next sibling of `appendAfter`, unless `instance` holds one.
    static void load(ObjectArg appendAfter, Ref<ProgressPanelEncounter>& instance);

    /// Stands still, with the next level flashing.
    void show(int count, int currentLevel);
    /// Plays the step of a battle just fought.
    void show(int count, int previousLevel, int currentLevel);

private:
    void markLevels(int count);
    void showTravel(float share);

    Ref<Image> _flashingProgressSlider;
    Ref<SceneObject> _sphere;
    Ref<Animator> _progressTravel;
    Ref<Slider> _track;
    /// Its first child is copied for each further level.
    Ref<SceneObject> _marks;
};

} // namespace tw
