/*
 * Turns short names into the shared look of the interface. Sprites and materials are found in the
 * asset index by a path built here, and nothing is kept between calls. Theme colours and animation
 * limits come from one settings asset instead, which the first call loads and later calls share.
 * The small helpers at the top hold the path rules, so a renamed sheet or folder is changed in one
 * place.
 */
#include "game/gui/core/style/GUIConstant.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Selectable.h"
#include "game/core/storage/FileUtility.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw::GUIConstant {
namespace {

// The part before the # is the sheet's path and the part after it the sprite's name:
// "player_icons" with "currency_gold" gives "GUI/Sprites/player_icons#currency_gold".
Ptr<Sprite> fromSheet(std::string_view sheet, std::string_view name) {
    return Assets::find<Sprite>(format("{0}/{1}#{2}", ResourcesSpritesPath, sheet, name));
}

Ptr<Sprite> playerIcon(std::string_view name) {
    return fromSheet("player_icons", name);
}

Ptr<Sprite> standardButton(std::string_view name) {
    return fromSheet("standard_buttons", name);
}

// Index 0 is purple, 1 gold and 2 silver; an index outside the list takes "base" instead of
// failing. So kind "user" gives "top_user_gold" for 1 and "top_user_base" for 7.
Ptr<Sprite> topListDecor(std::string_view kind, int index) {
    static const List<std::string_view> kPlaces{"purple", "gold", "silver"};
    const std::string_view place = kPlaces.hasIndex(index) ? kPlaces[index] : "base";
    return fromSheet("clans_players_top-decor", format("top_{0}_{1}", kind, place));
}

// The path is taken by value and grown in place, so the root constants stay as they are. With no
// parts the root comes back unchanged.
std::string joinPath(std::string path, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        path = FileUtility::appendToPath(path, part);
    }
    return path;
}

// The folder becomes a std::string first, because two C strings cannot be joined with +. The
// folder constant ends in a slash, so the name follows directly.
Ptr<Material> material(const char* name) {
    return Assets::find<Material>(std::string(Materials::MaterialsFolder) + name);
}

} // namespace

Ptr<GUISettings> settings() {
    // Held, or it would be read again after every release of unused assets.
    static Ptr<GUISettings> held;
    if (!held) {
        held = Assets::load<GUISettings>("Settings/GUISettings");
        // Registered along with the load, this drops the reference at shutdown. Otherwise the
        // static would hold the asset until static destruction, which comes after main has ended.
        FrameLoop::atShutdown([] { held = nullptr; });
    }
    return held;
}

// Like the other theme colours below, this reads the settings on each call, so the asset system
// must be up before the first use. Do not call it from a static initializer.
Color ColorInfo() {
    return settings()->primaryColors.info;
}

Color ColorAction() {
    return settings()->primaryColors.action;
}

Color ColorActionExtra() {
    return settings()->primaryColors.actionExtra;
}

Color ColorPaltry() {
    return settings()->primaryColors.paltry;
}

Color ColorAttention() {
    return settings()->primaryColors.attention;
}

Color ColorWarning() {
    return settings()->primaryColors.warning;
}

Color ColorCooldown() {
    return settings()->primaryColors.cooldown;
}

Color ColorFreeze() {
    return settings()->primaryColors.freeze;
}

Color ColorInLove() {
    return settings()->primaryColors.inlove;
}

Color ColorBlack() {
    return settings()->primaryColors.freeze;
}

Color ColorNoMoney() {
    return settings()->primaryColors.noMoney;
}

Color ColorAutobotCrew() {
    return settings()->primaryColors.autobotCrew;
}

Color ColorTextInfo() {
    return settings()->primaryColors.textBlue;
}

// Built on the first call and kept for the whole run, so the returned reference stays valid. Not
// every id has an entry, so a caller must be ready for a missing one.
const StringMap<float>& BoosterScale() {
    static const StringMap<float> kScales{
        {"gold", 1.3f},
        {"premium_big", 1.5f},
        {"premium", 1.0f},
        {"booster_01", 1.6f},
        {"booster_02", 1.5f},
        {"booster_03", 1.4f},
        {"booster_04", 1.4f},
        {"booster_05", 1.3f},
        {"booster_01_pack_01", 1.6f},
        {"booster_02_pack_01", 1.6f},
        {"booster_03_pack_01", 1.6f},
        {"booster_04_pack_01", 1.6f},
        {"booster_05_pack_01", 1.6f},
        // The game's own chests and bags, drawn as large as the boosters above.
        {"chest_driftwood", 1.6f},
        {"chest_driftwood_first", 1.6f},
        {"chest_brass", 1.5f},
        {"chest_admiral", 1.4f},
        {"chest_regatta", 1.4f},
        {"chest_doubloons", 1.4f},
        {"chest_figurehead", 1.4f},
        {"bag_sailor", 1.4f},
        {"bag_quartermaster", 1.4f},
        {"gears", 0.9f},
        {"books_and_gems", 0.6f},
        {"avatar_booster_01", 0.6f},
    };
    return kScales;
}

Color factionColor(GOHeroFaction faction) {
    // The enum's value is the index into the table, so the order of the colours must follow the
    // enum. `at` checks the range, where [] would read past the end.
    return GUIUtils::hexToColor(FactionColors.at(static_cast<std::size_t>(faction)));
}

// Converts by number, so both enums must give a faction the same value. A value beyond the six
// colours throws, as in the overload above.
Color factionColor(GOHeroFactionWithRandom faction) {
    return factionColor(static_cast<GOHeroFaction>(faction));
}

// The enumerator's name is also the sprite's name in the sheet, so renaming a faction means
// renaming its picture too.
Ptr<Sprite> factionSprite(GOHeroFaction faction) {
    return fromSheet("card_faction_m", enumName(faction));
}

Ptr<Sprite> SpriteGold() {
    return playerIcon("currency_gold");
}

Ptr<Sprite> SpritePremium() {
    return playerIcon("currency_premium");
}

Ptr<Sprite> SpritePlayerExp() {
    return playerIcon("player_exp");
}

Ptr<Sprite> SpriteBattlePoints() {
    return playerIcon("battle_points");
}

Ptr<Sprite> SpriteAutoBattlePoints() {
    return playerIcon("autobattle_points");
}

Ptr<Sprite> SpriteClanPoints() {
    return playerIcon("currency_clanpoints");
}

Ptr<Sprite> SpriteClanRating() {
    return playerIcon("rating_clan");
}

Ptr<Sprite> SpriteTechPoints() {
    return playerIcon("tech_points");
}

Ptr<Sprite> SpriteTurnsCount() {
    return playerIcon("turns_count");
}

Ptr<Sprite> BattlePassPoints() {
    return playerIcon("battle_pass_points");
}

Ptr<Sprite> SpriteVip() {
    return playerIcon("vip_points");
}

Ptr<Sprite> ButtonAction() {
    return standardButton("action");
}

Ptr<Sprite> ButtonClaim() {
    return standardButton("claim");
}

Ptr<Sprite> ButtonInfo() {
    return standardButton("info");
}

Ptr<Sprite> ButtonLocked() {
    return standardButton("locked");
}

Ptr<Sprite> ButtonRecharge() {
    return standardButton("recharge");
}

Ptr<Sprite> ButtonWarning() {
    return standardButton("warning");
}

// Each avatar is an asset of its own rather than part of a sheet, hence a plain path without a #.
Ptr<Sprite> getAvatar(const std::string& avatarName) {
    return Assets::find<Sprite>(spritePathResources({"avatars", avatarName}));
}

Ptr<Sprite> getAvatarDecor(int index) {
    return topListDecor("user", index);
}

Ptr<Sprite> getClanDecor(int index) {
    return topListDecor("clan", index);
}

// The tier always goes in, the modification only when there is one: tier 3 gives "frame_3", and
// with "light" it gives "frame_3_light".
Ptr<Sprite> getInventoryFrameSprite(int tier, const std::string& modification) {
    return fromSheet("inventory_frames",
                     format(modification.empty() ? "frame_{0}" : "frame_{0}_{1}", tier, modification));
}

std::string spritePathBundles(std::initializer_list<std::string_view> parts) {
    return joinPath(BundlesSpritesPath, parts);
}

std::string spritePathResources(std::initializer_list<std::string_view> parts) {
    return joinPath(ResourcesSpritesPath, parts);
}

// Divides the change by the speed and keeps the result within the limits. With a speed of 50 and
// limits of 0.2 and 1.5, a change of 100 would take 2 seconds and is cut to 1.5, while a change of
// 5 would take 0.1 and is raised to 0.2. The speed in the settings must not be zero.
float animationDuration(float changePercent) {
    const DurationParameters limits = settings()->animation.durationParameters;
    return math::clamp(changePercent / limits.percentPerSecond, limits.minimumChangeSeconds,
                       limits.maximumChangeSeconds);
}

// Highlighted and disabled look the same as normal, so only a press changes the colour. A control
// that must look disabled needs another sign for it.
ColorBlock colorBlock(Color normal, Color pressed) {
    return {.normal = normal, .highlighted = normal, .pressed = pressed, .disabled = normal, .fadeDuration = 0.1f};
}

// Black at rest and white while pressed, the reverse of `colorBlockContent`. Used together, the
// two keep content and ground in contrast in both states.
ColorBlock colorBlockBackground(float normalAlpha, float pressedAlpha) {
    return colorBlock(Color::black().withAlpha(normalAlpha), Color::white().withAlpha(pressedAlpha));
}

// For example, (0.6, 1) gives white at 60% opacity at rest and solid black while pressed.
ColorBlock colorBlockContent(float normalAlpha, float pressedAlpha) {
    return colorBlock(Color::white().withAlpha(normalAlpha), Color::black().withAlpha(pressedAlpha));
}

Ptr<Material> Materials::desaturated() {
    return material("Tidewell_UI_Desaturated");
}

Ptr<Material> Materials::grayscale() {
    return material("Tidewell_UI_Grayscale");
}

Ptr<Material> Materials::portrait() {
    return material("Tidewell_UI_HeroPortrait");
}

Ptr<Material> Materials::portraitEpic() {
    return material("Tidewell_UI_EpicHeroPortrait");
}

Ptr<Material> Materials::ribbonBack() {
    return material("Tidewell_UI_Label");
}

Ptr<Material> Materials::gradient() {
    return material("Tidewell_UI_Gradient");
}

Ptr<Material> Materials::gradientText() {
    return material("Tidewell_UI_Gradient_Color");
}

} // namespace tw::GUIConstant
