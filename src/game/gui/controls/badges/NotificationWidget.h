#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Text;

/// The badge itself: a number or "!". Its root is its background, which its own layout sizes to the unseen short
/// form of the value and never below its minimum width, so the background needs no fitting a frame later.
class NotificationWidget : public GUIView {
    TW_CLASS(NotificationWidget, GUIView);

    static constexpr int ExclamationSize = 45;

    void update(const std::string& value);
    using GUIView::show;
    void show(ObjectArg target);

private:
    Ref<Text> maintext;
    /// Unseen; it gives the badge its width, which is the same for every single sign.
    Ref<Text> text;
};

} // namespace tw
