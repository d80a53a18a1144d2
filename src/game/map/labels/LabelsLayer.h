#pragma once

#include "engine/scene/Component.h"

namespace tw::Labels {

class ClampArea;
class Label;

/// Lays out the labels of one container once a frame, after they have followed their objects: the clamp area places
/// the arrows, and where markers lie on each other the lower one hides (`whatShows`). It asks again only once a label
/// moved or changed how it looks, so an idle map costs only comparisons. The labels add themselves.
class LabelsLayer : public Component {
    TW_CLASS(LabelsLayer, Component);

    void add(const Ref<Label>& label);

private:
    void lateUpdate() override;

    List<Ref<Label>> _labels;
    Ref<ClampArea> _clampArea;
    bool _clampAreaLookedUp = false;
    /// Whether a label came or went since the last layout.
    bool _joined = false;
};

} // namespace tw::Labels
