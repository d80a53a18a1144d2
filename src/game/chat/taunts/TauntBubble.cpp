#include "game/chat/taunts/TauntBubble.h"

#include "base/Fields.h"
#include "engine/math/Vec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {
namespace {

constexpr float kGap = 30;

} // namespace

TW_FIELDS(TauntBubble, _text, _button, _canvas);

void TauntBubble::whenCreated() {
    GUIView::whenCreated();
    _button->onClick += bind(this, &TauntBubble::hide);
    if (const Ref<Canvas> root = SceneUtils::findRoot<Canvas>(this); root != _canvas) {
        _canvas->setOverrideSorting(true);
        _canvas->setSortingLayer(root->sortingLayer());
        _canvas->setSortingOrder(root->sortingOrder() + 1);
    }
}

void TauntBubble::whenEnabled() {
    GUIView::whenEnabled();
    place();
}

// A bubble asked for while its captain's view is out of sight, as when the map closes for another screen, has no
// canvas above it to find its side of the screen by; it is placed once it comes into sight.
void TauntBubble::show(const std::string& localeId) {
    hide();
    localization()->translate(_text, localeId);
    show();
}

// On the left half the bubble is mirrored, and its text mirrored back. On the upper half it hangs below its captain,
// upside down with its text turned back, since above it would go under the top bar and the map's buttons.
void TauntBubble::place() {
    const Ref<RectTransform> rect = rectTransform();
    const ScreenPart part = GUIUtils::getScreenPart(object()->parent()->getComponent<RectTransform>());
    const bool mirrored = GUIUtils::isLeft(part);
    const bool hanging = GUIUtils::isUp(part);
    const Vec2 corner{mirrored ? 1.0f : 0.0f, hanging ? 0.0f : 1.0f};
    const Vec3 flip{mirrored ? -1.0f : 1.0f, hanging ? -1.0f : 1.0f, 1};
    rect->setAnchors(corner, corner);
    rect->setAnchoredPosition({mirrored ? kGap : -kGap, 0});
    rect->setLocalScale(flip);
    _text->transform()->setLocalScale(flip);
}

} // namespace tw
