/*
 * Builds buttons from a shared template and places the content of carousels. The horizontal
 * helpers rest on two measures, the gap before a centred item and the step between neighbours:
 * their quotient gives an item number, and that number gives the distance to move the content. The
 * items are taken to be as wide as the template.
 */
#include "base/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw::GUIUtils {
namespace {

/// From the view's left edge to that of an item in its middle.
float gapToCentre(const CarouselScroller& scroller, RectRef item) {
    return (scroller.rectTransform()->size().x - item->size().x) / 2;
}

// The content must carry a `LinearLayoutGroup`, since its spacing is part of the step: items 200
// wide with a spacing of 20 repeat every 220.
float itemStep(const CarouselScroller& scroller, RectRef item) {
    return item->size().x + scroller.Content()->getComponent<LinearLayoutGroup>()->spacing();
}

} // namespace

Ref<ButtonExtended> createButton(const Ptr<Sprite>& background, const std::string& text) {
    // The changes go to a copy, so the template stays as it was for the next button. The copy gets
    // no parent here; placing it is up to the caller.
    const Ref<SceneObject> button =
        instantiate(*service<IResourceManager>()->getResource<SceneObject>(GUIConstant::ButtonTemplatePath));
    button->getComponentInChildren<Image>()->setSprite(background);
    button->getComponentInChildren<Text>()->setText(text);
    return button->getComponent<ButtonExtended>();
}

void freezeScrollOnPortrait(ObjectArg portrait, const Ref<CarouselVerticalScroller>& scroller, bool isExtraMenu,
                            Vec2 size) {
    // Stopped first, so that leftover movement does not carry the content away from the place set
    // next.
    scroller->StopMovement();
    setScrollPortrateRect(portrait, scroller->Content(), scroller->rectTransform()->size().y, isExtraMenu, size, false);
    scroller->Locked = true;
}

// Rounded up: a view 1000 wide and items 200 wide leave a gap of 400, and with a step of 220 that
// gives item 2, counting from 0.
int getCenterElementNumber(const Ref<CarouselHorizontalScroller>& scroller, RectRef itemTemplate) {
    return ceilToInt(gapToCentre(*scroller, itemTemplate) / itemStep(*scroller, itemTemplate));
}

void scrollInitCallback(const Ref<CarouselHorizontalScroller>& scroller, RectRef itemTemplate) {
    const Ref<RectTransform> content = scroller->Content();
    const auto itemsBefore = static_cast<float>(getCenterElementNumber(scroller, itemTemplate));
    // Never positive, as the number was rounded up: 400 - 2 * 220 moves the content 40 to the
    // left. It is added to the present position, so a second call moves the content again.
    const float shift = gapToCentre(*scroller, itemTemplate) - itemsBefore * itemStep(*scroller, itemTemplate);
    const float leftmost = scroller->rectTransform()->size().x - content->size().x;
    const Vec2 position = content->anchoredPosition();
    content->setAnchoredPosition({std::max(position.x + shift, leftmost), position.y});
}

} // namespace tw::GUIUtils
