#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Animator;
class Text;

/// The subtitle line of cutscenes.
class Subtitles : public GUIView {
    TW_CLASS(Subtitles, GUIView);

    using GUIView::show;
    void show(const std::string& text);
    void hide() override;

private:
    Ref<Animator> animator;
    Ref<Text> textGO;
};

} // namespace tw
