#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Image;
class RewardPanel;
class Text;

/// Another clan's stash, and the part of it that a won war would capture.
class EnemyStashView : public GUIView {
    TW_CLASS(EnemyStashView, GUIView);

    void setStashData(int allStash, int captureStash);

protected:
    void whenStarted() override;

private:
    Ref<Text> subName;
    Ref<RectTransform> headBackRect;
    Ref<Image> backImg;
    Ref<RewardPanel> fillAmount;
    Ref<RewardPanel> captureAmount;
};

} // namespace tw
