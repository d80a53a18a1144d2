#pragma once

#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "engine/math/Color.h"
#include "game/data/heroes/HeroEnums.h"

#include <array>

namespace tw {

class Material;
class Sprite;
struct ColorBlock;
struct GUISettings;

/// The shared look of the interface. What comes from an asset is a function; the rest are constants.
namespace GUIConstant {

inline constexpr char BundlesSpritesPath[] = "Sprites";
inline constexpr char ResourcesSpritesPath[] = "GUI/Sprites";
inline constexpr char ButtonTemplatePath[] = "GUI/Button";
inline constexpr char ButtonPriceTemplatePath[] = "GUI/ButtonPrice";
inline constexpr char ButtonBlinkEffect[] = "GUI/BlinkEffectContainer";
inline constexpr char ButtonBlinkEffectName[] = "BlinkEffectContainer";
inline constexpr char DefaultAvatarName[] = "ava_default_1";
inline constexpr int TopTitlePadding = 10;

/// The orders of canvases that override their parent's sorting.
enum class Sorting {
    RegionCanvas = 20,
    /// The arrows at the map's edge, which are controls of the map as its buttons are: over its markers and over the
    /// rivals' taunts beside them, which stand one above the map's canvas.
    RegionArrows = 22,
    /// The map's own buttons: over its markers, the rivals' taunts and the arrows.
    RegionControls = 23,
    GlobalCanvas = 30,
    CurrencyDiff = 35,
    TutorialArrow = 50,
    Tooltip = 60,
    BlockingObjects = 70,
    SplashScreen = 90,
    MessageBoxWindow = 100,
};

Ptr<GUISettings> settings();
// The tech-tree, hero-card and hero-paint settings are loaded by the features that own them (`TechTreeSettings`,
// `HeroPortraitSettings`, `HeroCustomizationSettings`): the shared interface knows no feature.

Color ColorInfo();
Color ColorAction();
Color ColorActionExtra();
Color ColorPaltry();
Color ColorAttention();
Color ColorWarning();
Color ColorCooldown();
Color ColorFreeze();
Color ColorInLove();
Color ColorBlack();
Color ColorNoMoney();
Color ColorAutobotCrew();
Color ColorTextInfo();

inline constexpr Color ColorMyReportRed = Color::rgb(0xFF1717);
inline constexpr Color ColorBoss = Color::rgb(0x60418A);
inline constexpr Color ColorHardMode = Color::rgb(0x930F13);
inline constexpr Color DefendersTournamentInfo = Color::rgb(0xFCA300);
inline constexpr Color DefendersShipsInfo = Color::rgb(0x2E5AAB);
inline constexpr Color DefendersClanInfo = Color::rgb(0x770082);
inline constexpr Color ColorBuffPlayer = Color::rgb(0x34B000);
inline constexpr Color ColorBuffEnemy = Color::rgb(0xD00000);
inline constexpr Color ColorInfoProgress = Color::rgb(0x175787);
inline constexpr Color ColorActionProgress = Color::rgb(0x346F1D);
inline constexpr Color ColorWarningProgress = Color::rgb(0x872023);
inline constexpr Color ColorInfoAdditional = Color::rgb(0x0079BF);
inline constexpr Color ColorActionAdditional = Color::rgb(0x2FA100);
inline constexpr Color ColorWarningAdditional = Color::rgb(0xFF1C1C);
inline constexpr Color ColorGreenAdditionamTextProgress = Color::rgb(0xFFA62E);
inline constexpr Color ColorTitleInLove = Color::rgb(0x711123);
inline constexpr Color ColorBotActive = Color::rgb(0x389731);
inline constexpr Color ColorBotInactive = Color::rgb(0xB90103);
inline constexpr Color ColorDisassembleTitleFrom = Color::rgb(0xD80000);
inline constexpr Color ColorDisassembleTitleTo = Color::rgb(0x00B400);
inline constexpr Color CheckedElement = Color::rgb(0x35991A);
inline constexpr Color UnCheckedFlag = Color::rgb(0xB7B7B7);
inline constexpr Color BoosterTitleSpecial = Color::rgb(0xFFD87B);

/// Easy or rising, even, hard or falling.
inline constexpr std::array DifficultyColors{Color::rgb(0xADE32B), Color::white(), Color::rgb(0xD00000)};
inline constexpr std::array HeadersColors{Color::rgb(0x200023), Color::rgb(0x001424), Color::rgb(0x1E0700),
                                          Color::rgb(0x160A30)};
/// Hexadecimal, by the faction's value.
inline constexpr std::array FactionColors{"c0885a", "9ba134", "dc553f", "ffae06", "98969a", "90a0cd"};
/// For small, medium and large hero cards.
inline constexpr std::array HeroPortraitScale{0.75f, 0.8f, 1.0f};

/// The scale of an icon in an offer, by reward or booster id.
const StringMap<float>& BoosterScale();

/// Throws for a value that is none of the six factions.
Color factionColor(GOHeroFaction faction);
Color factionColor(GOHeroFactionWithRandom faction);
Ptr<Sprite> factionSprite(GOHeroFaction faction);

Ptr<Sprite> SpriteGold();
Ptr<Sprite> SpritePremium();
Ptr<Sprite> SpritePlayerExp();
Ptr<Sprite> SpriteBattlePoints();
Ptr<Sprite> SpriteAutoBattlePoints();
Ptr<Sprite> SpriteClanPoints();
Ptr<Sprite> SpriteClanRating();
Ptr<Sprite> SpriteTechPoints();
Ptr<Sprite> SpriteTurnsCount();
Ptr<Sprite> BattlePassPoints();
/// The fifth of the player icons; our sheet names every icon, so it is found by its name like the others.
Ptr<Sprite> SpriteVip();

// The standard buttons, in the sheet's order, each found by its name.
Ptr<Sprite> ButtonAction();
Ptr<Sprite> ButtonClaim();
Ptr<Sprite> ButtonInfo();
Ptr<Sprite> ButtonLocked();
Ptr<Sprite> ButtonRecharge();
Ptr<Sprite> ButtonWarning();

// A name from the server is only ever a key of the asset index. These give none for an unknown one.

Ptr<Sprite> getAvatar(const std::string& avatarName);
/// For the places 0, 1 and 2 of a top list, and one for all others.
Ptr<Sprite> getAvatarDecor(int index);
Ptr<Sprite> getClanDecor(int index);
/// `modification` is empty, "selected" or "light".
Ptr<Sprite> getInventoryFrameSprite(int tier, const std::string& modification = {});

std::string spritePathBundles(std::initializer_list<std::string_view> parts);
std::string spritePathResources(std::initializer_list<std::string_view> parts);

/// The seconds that a value takes to change by so much.
float animationDuration(float changePercent);

ColorBlock colorBlock(Color normal, Color pressed);
ColorBlock colorBlockBackground(float normalAlpha, float pressedAlpha);
ColorBlock colorBlockContent(float normalAlpha, float pressedAlpha);

/// These are shared: copy one before changing its values.
namespace Materials {

inline constexpr char MaterialsFolder[] = "GUI/Materials/";

Ptr<Material> desaturated();
Ptr<Material> grayscale();
Ptr<Material> portrait();
Ptr<Material> portraitEpic();
Ptr<Material> ribbonBack();
Ptr<Material> gradient();
Ptr<Material> gradientText();
// No outline materials for the epic text: labels draw their own outline, given as a colour and a width
// (`GUIUtils::updateEpicCopy`), whatever the font.

} // namespace Materials
} // namespace GUIConstant

} // namespace tw
