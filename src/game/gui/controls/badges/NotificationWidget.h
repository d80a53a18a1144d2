#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Text;

/// The badge itself: a number or "!", or a word of its template's own that it says whatever the value. Its root is its
/// background, which its own layout sizes to the unseen short form of the value (or to the word) and never below its
/// minimum width, so the background needs no fitting a frame later.
class NotificationWidget : public GUIView {
    TW_CLASS(NotificationWidget, GUIView);

    static constexpr int ExclamationSize = 45;

    void update(const std::string& value);
    using GUIView::show;
    void show(ObjectArg target);

private:
    /// Set by a template whose word stands in for the value: "!" says that something waits to be claimed, and a
    /// badge for what is only new must not say that.
    bool _saysItsWord = false;
    Ref<Text> maintext;
    /// Unseen; it gives the badge its width, which is the same for every single sign.
    Ref<Text> text;
};

} // namespace tw
