#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class RewardPanel;

/// Another clan's stash, and the part of it that a won war would capture.
class EnemyStashView : public GUIView {
    TW_CLASS(EnemyStashView, GUIView);

    void setStashData(int allStash, int captureStash);

private:
    Ref<RewardPanel> fillAmount;
    Ref<RewardPanel> captureAmount;
};

} // namespace tw
