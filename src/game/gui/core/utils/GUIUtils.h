#pragma once

#include "base/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/WindowSpecialized.h"

#include <array>
#include <functional>

namespace tw {

class AnimationClip;
class Animator;
class Button;
class ButtonExtended;
class Canvas;
class CarouselHorizontalScroller;
class CarouselVerticalScroller;
class Graphic;
class IGUIView;
class Image;
class LayoutElement;
class LinearLayoutGroup;
class ParticleAnimator;
class Raycaster;
class RectTransform;
class RewardItem;
class ScrollRect;
class Text;
struct AnimatorParameterInfo;
struct PlayerHero;
struct Position2D;

/// A quarter of the screen.
enum class ScreenPart { LeftUp, RightUp, LeftDown, RightDown };

/// Where `fillParent` applies its offset: at the top right, on all sides, or at the bottom left.
enum class Slouch { Beginning, Center, Ending };

struct RewardCustomParams {
    bool useImageScale = false;
    bool bigPremPack = false;
    bool dontChangeScaleAndSize = false;
    /// 0 keeps the size.
    int textSize = 0;
};

/// Small operations that windows and widgets share. To resize round the pivot, see `RectTransform::setSize`.
namespace GUIUtils {

using RectRef = const Ref<RectTransform>&;
using Corners = std::array<Vec3, 4>;

inline constexpr float CanvasReferenceHeight = 1536;
inline constexpr int TOOLTIP_SORT_ORDER = 100;

// Placement

/// From the centre of the root canvas, in the world's units.
Vec2 getScreenPosition(RectRef rect, const Ref<Canvas>& rootCanvas = nullptr);
/// The very centre counts as left and down.
ScreenPart getScreenPart(RectRef rect, const Ref<Canvas>& rootCanvas = nullptr);
/// Also gives the rectangle's bottom left and bottom right corners from those of the canvas.
ScreenPart getScreenPart(RectRef rect, Vec2& minOverlap, Vec2& maxOverlap);

constexpr bool isRight(ScreenPart part) {
    return part == ScreenPart::RightUp || part == ScreenPart::RightDown;
}
constexpr bool isDown(ScreenPart part) {
    return part == ScreenPart::LeftDown || part == ScreenPart::RightDown;
}
constexpr bool isLeft(ScreenPart part) {
    return !isRight(part);
}
constexpr bool isUp(ScreenPart part) {
    return !isDown(part);
}

void positionCenter(RectRef rect);
/// Puts the rectangle outside its parent, touching the corner that the signs of `part` name.
void positionCorner(RectRef rect, Vec2 part);
/// `byScale` scales it to the parent's width instead of stretching it.
void fillParent(RectRef rect, bool byScale = false, Vec2 offset = {}, Slouch at = Slouch::Center);
void setAnchoredPosition(const Ref<Image>& image, const Ptr<Position2D>& position);
void updatePivotFromSprite(const Ref<Image>& image);
void setWidth(RectRef rect, float width);
void setHeight(RectRef rect, float height);
/// Where a piece placed at `home` (an anchored position) must stand for all of it to be on the screen: `drawn` is the
/// part that must be seen, in pixels, as it stands now at `placed`, and `pixelsPerUnit` turns pixels into its units.
/// Where it would reach past an edge it slides back by as much, on each axis; one wider than the screen keeps its start
/// in view.
Vec2 homeOnScreen(Vec2 home, Vec2 placed, const Rect& drawn, Vec2 pixelsPerUnit);
/// Brings the object in front of 3D parts of the interface.
void fixDiagramOverlap(ObjectArg node);
/// The canvas takes that place in the drawing order, whatever its parents', and takes touches. No canvas is prepared
/// for tagged labels: every vertex of the interface's mesh carries its texture coordinates, and outlines are drawn as
/// glyph geometry, not from normals and tangents, so no extra shader channels are asked for.
void sort(const Ref<Canvas>& canvas, GUIConstant::Sorting sorting);

// Containment, by corners alone. The right and top edges lie outside.

Rect toRect(const Corners& corners);
Rect GetCanvasRect(RectRef rect, const Ref<Canvas>& canvas);
bool containsAny(const Rect& area, const Corners& corners);
bool containsAll(const Rect& area, const Corners& corners);
/// Against the scroll view's viewport. `corners` is the caller's scratch space, overwritten, so that a list can test
/// all its items without allocating.
bool containsAny(const Ref<ScrollRect>& scroll, RectRef target, Corners& corners);
bool containsAll(const Ref<ScrollRect>& scroll, RectRef target, Corners& corners);
/// Whether any corner of `two` lies in `one`, and whether all do.
bool overlaps(RectRef one, RectRef two);
bool include(RectRef one, RectRef two);

// Pointers. The forms with raycasters look only at fingers that are down.

using HitTest = std::function<bool(SceneObject&)>;

bool isPointerOver(RectRef rect);
bool isPointerOver(const Ref<Raycaster>& raycaster, const HitTest& predicate);
bool isPointerOver(const List<Ref<Raycaster>>& raycasters, const HitTest& predicate);
/// Over the target or one of its descendants. A raycast meets only objects that are shown, so the hit's ancestry is
/// asked directly rather than from a list of the target's active objects taken beforehand.
bool isPointerOver(const List<Ref<Raycaster>>& raycasters, ObjectArg target);

// Colours, sprites and materials

/// Six or eight digits, after "#" or "0x" if any; throws for anything else.
Color hexToColor(std::string_view hex);
/// "RRGGBBAA", each channel rounded down. A colour with another alpha is `Color::withAlpha`.
std::string colorToHex(Color color);
void channelize(const Ref<Image>& image, int channel);
/// White, the even difficulty, becomes the dark blue of headers.
void updateTitleColor(const Ref<Image>& title, Color color);

/// "GUI/Sprites/<folder>/<id>" and "Sprites/<folder>/<id>". A missing one is logged and gives none.
Ptr<Sprite> getResourcedSprite(std::string_view itemFolder, std::string_view itemId);
Ptr<Sprite> getBundledSprite(std::string_view itemFolder, std::string_view itemId);
Ptr<AnimationClip> getBundledAnimationClip(const std::string& path);
/// A copy of the effect "Sprites/<folder>/<id>" under the target; none when there is no such effect.
Ref<ParticleAnimator> applyBundledEffect(ObjectArg target, std::string_view itemFolder, std::string_view itemId);

/// Gives the graphic its own copy of its material, unless `instance` holds one already.
Ptr<Material> materialSingleCopy(const Ref<Graphic>& graphic, Ptr<Material>& instance);
/// Takes the graphic's material off if that is a copy.
void tryDestroyMaterial(const Ref<Graphic>& graphic);
/// Makes an epic hero's picture shimmer; any other is left alone.
void setRarityMaterial(const Ref<Image>& image, GOHeroRarity rarity, std::string_view spritesFolder);
void setRibbonMaterial(const Ref<Image>& image, SplashColorSet set, bool updateTextOutlineColor = false);
void setMaterialAvatar(const Ptr<Material>& material, const std::string& avatarName);

void setBackWindowSpec(const Ref<Image>& background, WindowSpecialized winSpec);
void setBackIconWindowSpec(const Ref<Image>& backIcon, WindowSpecialized winSpec);
void setTopIconWindowSpec(const Ref<Image>& topIcon, WindowSpecialized winSpec);

// Markers and buttons

/// Pops a tick or a cross up over the target, or takes it away.
Ref<Image> toggleSuccess(ObjectArg target, bool show);
Ref<Image> toggleFail(ObjectArg target, bool show);
Ref<Image> toggleImage(ObjectArg target, const std::string& spritePath, const std::string& imageName, Color color,
                       bool show);
/// How a locked control answers a tap.
void shakeLock(ObjectArg object);

Ref<ButtonExtended> createButton(const Ptr<Sprite>& background, const std::string& text);
void changeButton(ObjectArg button, const Ptr<Sprite>& background, bool blinkEffectOn);
void fireClickEventOnActiveButton(const List<Ref<Button>>& buttons);
void setParametersRewardItemsOffer(const Ref<RewardItem>& item, const RewardCustomParams& parameters);
void CreateStoreUnAvailableTooltip(ObjectArg target);

// Numbers and texts

inline constexpr char EpicTagStart[] = "<epic>";
inline constexpr char EpicTagClose[] = "</epic>";
inline constexpr char EpicOffTag[] = "<epic_off>";

/// Empty for 0; a number outside 0 to 99 stays in digits.
std::string ToRoman(int number);
/// "1 234 567". With `ignoreSixDigit`, numbers from 100000 up have no spaces.
std::string formatNumber(std::int64_t number, bool ignoreSixDigit = false);
/// A number of percent as the player's language writes it ("10.8%", "10,8 %", "%10,8").
std::string formatPercent(double percent, int leastDecimals = 0, int mostDecimals = 1);
/// "7D" or "30m" as seconds, less one; -1 for anything else.
std::int64_t lightConvertDate(std::string_view date);
std::string removeWhitespace(std::string_view text);
std::string colorize(std::string_view text, std::string_view hexColor);

/// Shortens the text, ending it with dots, to the label's width or that of `otherRect`.
void CutTextWidth(const Ref<Text>& label, float additionalCut = 0, RectRef otherRect = nullptr,
                  const Ref<LayoutElement>& layout = nullptr);
void CutTextHeight(const Ref<Text>& label);

/// Widens a title plate to its content plus `startWidth`, where 0 means 175.
void updateTitleSize(RectRef title, float width, float startWidth = 0);
void updateTitleSize(RectRef title, const Ref<Text>& label, float startWidth = 0);
void updateTitleSize(RectRef title, const Ref<LinearLayoutGroup>& row, float startWidth = 0);
void initFontLocalization(ObjectArg object, bool forced = false);

/// Lays a text with "{object:N}" markers out in the field's row: pieces of text in the field and in copies of it,
/// which are returned, and the objects between them.
List<Ref<Text>> injectObjects(const Ref<Text>& field, const std::string& value,
                              const List<Ref<SceneObject>>& injectionObjects, int indexAfter = -1);

/// Call after setting a text that may have epic tags: the tagged parts get a glowing outline and the tags go.
void updateEpicCopy(const Ref<Text>& label, bool isThin = false);
void removeEpicOffTag(const Ref<Text>& label);
void clearEpicTag(const Ref<Text>& label);

// Scrolling and layout

/// Scrolls a vertical content so that a portrait is in view; `size` is its reach above and below its pivot.
void setScrollPortrateRect(ObjectArg portrait, RectRef content, float scrollHeight, bool isExtraMenu, Vec2 size,
                           bool topScroll);
/// Does so and stops the list from scrolling.
void freezeScrollOnPortrait(ObjectArg portrait, const Ref<CarouselVerticalScroller>& scroller, bool isExtraMenu,
                            Vec2 size);
void freezeScrollOnPortrait(ObjectArg portrait, const Ref<ScrollRect>& scroll, Vec2 size);
int getCenterElementNumber(const Ref<CarouselHorizontalScroller>& scroller, RectRef itemTemplate);
/// Centres the carousel on its middle item.
void scrollInitCallback(const Ref<CarouselHorizontalScroller>& scroller, RectRef itemTemplate);

/// Lays the group out now; with `forceUpd`, all canvases first.
void updateLayout(ObjectArg layoutGroup, bool forceUpd = false);
/// Keeps `root`, which may be absent, off the screen until the element has had one size for two frames.
void waitSize(RectRef element, RectRef root, Action<> onComplete);

// Copies, resets and checks

/// A copy beside the original.
template <class T>
Ref<T> dupe(const Ref<T>& target) {
    return instantiate(target, ObjectArg(target)->parent());
}

/// Puts the object at the origin of a new parent, unturned and unscaled, and names it unless the name is empty.
void placeAtOrigin(ObjectArg target, ObjectArg parent, const std::string& name = {});
template <class T>
Ref<T> defaults(const Ref<T>& target, ObjectArg parent, const std::string& name = {}) {
    placeAtOrigin(target, parent, name);
    return target;
}

void ResetAnimatorToIdle(const Ref<Animator>& animator, const std::string& idleStateName, int idleStateLayer = 0);
void ResetAnimatorToIdle(const Ref<Animator>& animator, const List<AnimatorParameterInfo>& parameters,
                         const std::string& idleStateName, int idleStateLayer = 0);

/// Whether it is the top window.
bool checkActiveDialog(const Ref<IGUIView>& window);
int compareActivatableRarityFactionIdent(const Ptr<PlayerHero>& first, const Ptr<PlayerHero>& second);

} // namespace GUIUtils

} // namespace tw
