/*
 * Registers the toolkit's component classes, asset loaders, inset reader and template shorthands
 * with the engine, and hooks it into the frame loop. The input phase processes the current event
 * system, and the layout phase lets the canvases prepare the frame. At shutdown, resetUi clears
 * what the toolkit holds globally: the event system, the layout rebuilder, the atlas and the
 * materials.
 */
#include "engine/ui/Install.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Templates.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/FrameLoop.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectShorthands.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/draw/UiAtlas.h"
#include "engine/ui/draw/UiMaterials.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace tw {
namespace {

// The sides come in the order in which Insets declares them: 1, 2, 3, 4 means left 1, top 2, right
// 3, bottom 4, a total of 4 across and 6 down.
Insets readInsets(const ContentNode& node) {
    const Vec4 sides = node.asVec4();
    return {sides.x, sides.y, sides.z, sides.w};
}

void resetUi() {
    EventSystem::current() = {};
    LayoutRebuilder::reset();
    UiAtlas::instance().clear();
    UiMaterials::reset();
}

} // namespace

void installUi() {
    ComponentClasses::add<RectTransform, Canvas, CanvasGroup, RectMask, Image, RawImage, Text>();
    ComponentClasses::add<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup,
                          GridLayoutGroup>();
    ComponentClasses::add<Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect, Dropdown, InputField>();
    ComponentClasses::add<GraphicRaycaster, PhysicsRaycaster>();

    Assets::addLoader<Sprite>({"svg", "png"}, &Sprite::load);
    Assets::addLoader<Font>({"font.yaml"}, [](const AssetFile& file) { return make<Font>(file.yaml()); });
    addValueReader<Insets>(&readInsets);
    // One function takes all six keys, because they act on each other: a width, for instance,
    // undoes the stretch that fill asked for.
    Templates::addShorthands({"fill", "anchor", "pivot", "size", "width", "height"}, &applyRectShorthands);

    // Asks for current() in every frame instead of capturing it, as its value can be replaced.
    FrameLoop::add(FramePhase::Input, [] { EventSystem::current().process(); });
    FrameLoop::add(FramePhase::Layout, &Canvas::prepareFrame);
    FrameLoop::atShutdown(&resetUi);
}

} // namespace tw
