#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Animator;
class Image;
class RectTransform;
class Slider;
class Text;

/// A bar with a number, and an added part that grows in once the panel has appeared.
class ProgressPanelSimple : public Component {
    TW_CLASS(ProgressPanelSimple, Component);

    /// Makes the panel as the next sibling of `appendAfter`, unless `instance` holds one.
    static void load(ObjectArg appendAfter, Ref<ProgressPanelSimple>& instance);

    /// The points before the battle, those won, and those needed.
    void setBossProgress(int initialValue, int currentValue, int maxValue);
    /// In seconds.
    void setBuildingProgressReceived(int overallTime, int oldTime, int additionalTime);

private:
    void frameUpdate() override;

    void resetBar(int value, int maxValue);
    void showReached();
    void colorize(Color color);
    void setAddedShare(float share);
    void changeAdditionalBar(int value);
    void changeAdditionalTextAlpha(float value);

    Ref<Text> _progressText;
    Ref<Image> _fill;
    Ref<Slider> _buildingProgress;
    Ref<Text> _progressAdditionalText;
    Ref<Image> _additionalProgress;
    /// Its width is the whole bar's.
    Ref<RectTransform> _fillProgress;
    Ref<Animator> _animator;

    int _startValue = 0;
    int _addedValue = 0;
    int _maxValue = 0;
    bool _addProgressAnim = false;
};

} // namespace tw
