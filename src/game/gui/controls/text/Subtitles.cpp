#include "game/gui/controls/text/Subtitles.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace tw {

TW_FIELDS(Subtitles, animator, textGO);

// `hide` hides the view itself, so a line shown later brings the view back first.
void Subtitles::show(const std::string& text) {
    show();
    textGO->setText(text);
    animator->setBool("Show", true);
}

void Subtitles::hide() {
    animator->setBool("Show", false);
    GUIView::hide();
}

} // namespace tw
