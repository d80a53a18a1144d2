#pragma once

#include "base/List.h"
#include "engine/math/Color.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/gui/core/style/WindowSpecialized.h"

namespace tw {

class Font;
class Sprite;

struct DurationParameters {
    float percentPerSecond = 1;
    float minimumChangeSeconds = 0;
    float maximumChangeSeconds = 1;
};
TW_STRUCT(DurationParameters);

struct AnimationParameters {
    int startNextAfterMs = 0;
    float startNextAtProgress = 0;
    DurationParameters durationParameters;
};
TW_STRUCT(AnimationParameters);

struct PrimaryColors {
    Color info, action, actionExtra, paltry, attention, warning, cooldown, freeze, disable, inlove, noMoney, textBlue,
        autobotCrew;
};
TW_STRUCT(PrimaryColors);

struct AbilityColors {
    Color activeSpecialColor, passiveSpecialColor, extraSpecialColor;
};
TW_STRUCT(AbilityColors);

struct RarityColors : Record {
    GOHeroRarity rarity = GOHeroRarity::common;
    Color textColor, experienceBarBackColor, experienceBarFillColor, rarityBackColor, levelBorder, avatarFrameColor;
    TW_RECORD(RarityColors);
};

struct MiscellaniosColors {
    Color vipRewardsColor, clanShopBackColor, clanShopGlowColor, subscriptionBackColor, subscriptionGlowColor,
        subscriptionHeaderColor, offerContentBackColor, windowContentBackColor, windowContentGlowColor,
        windowContentBackClaimColor, windowContentGlowClaimColor, windowContentOneTimeBackColor,
        windowContentOneTimeGlowColor, clanWarFriendPanelColor, clanWarFoePanelColor;
};
TW_STRUCT(MiscellaniosColors);

struct LabelColorSet {
    Color shieldColor, encounterColor, strokeColor;
};
TW_STRUCT(LabelColorSet);

struct SplashColors {
    SplashColorSet set = SplashColorSet::None;
    LabelColorSet colors;
};
TW_STRUCT(SplashColors);

struct ProfileColors {
    Color profileNameColor, myProfileNameColor;
};
TW_STRUCT(ProfileColors);

/// Row backgrounds of the player and clan lists; the settings file gives the colours in use.
struct ListColors {
    Color BackListOther;
    Color BackListMy = Color32{0x30, 0x9A, 0x04, 0x4B};
    Color BackListEnemy = Color32{0x9E, 0x0B, 0x0F, 0x4B};
    Color PlaceBackOther;
};
TW_STRUCT(ListColors);

/// The colours of the clan ranks on a player card; the settings file may give others.
struct ClanColors {
    Color LeaderRankColor = Color32{0xFF, 0xA5, 0x00, 0xFF};
    Color AssistantRankColor = Color32{0xFF, 0xD2, 0x6E, 0xFF};
    Color MemberRankColor = Color32{0x96, 0x96, 0x96, 0xFF};
};
TW_STRUCT(ClanColors);

/// Unless the interface settings give others: "309a0432", "00bff332" and "00C8FF6E". The chat's message items paint
/// their backgrounds with them (own, seen, unread), and so do the faction event's goal items (done, going).
struct ChatColors {
    Color ChatPlayerColor = Color::rgb(0x309a04, 0x32 / 255.0f);
    Color ChatOtherUserColor = Color::rgb(0x00bff3, 0x32 / 255.0f);
    Color ChatOtherUserUnreadColor = Color::rgb(0x00C8FF, 0x6E / 255.0f);
};
TW_STRUCT(ChatColors);

/// The look of one section's windows. Either emblem may be absent.
struct SpecializedItem : Record {
    WindowSpecialized name = WindowSpecialized::None;
    Color back;
    Color gradienback;
    Ptr<Sprite> backIcon;
    float backIconAlpha = 0.06f;
    Ptr<Sprite> topIcon;
    TW_RECORD(SpecializedItem);
};

struct FontsLocalizationPair {
    Ptr<Font> from;
    std::string toName;
};
TW_STRUCT(FontsLocalizationPair);

/// The fonts of some locales, which are found under "Fonts/<locale>/".
struct FontsLocalizationSettingsGroup : Record {
    List<std::string> locals;
    /// A factor on the templates' sizes.
    float fontSize = 1;
    std::string defaultFont;
    List<FontsLocalizationPair> fontPairs;
    std::string font_RichText;
    /// Looked up directly under "Fonts/" when the locale lacks `font_RichText`.
    std::string font_RichText_resource;
    bool richTextItalicPossible = true;
    TW_RECORD(FontsLocalizationSettingsGroup);
};

/// The packaged "Settings/GUISettings"; read it through `GUIConstant::settings`.
struct GUISettings : Record {
    static constexpr int VipRobbonStep = 2;

    AnimationParameters animation;
    PrimaryColors primaryColors;
    AbilityColors abilityColors;
    List<Ptr<RarityColors>> rarityColors;
    MiscellaniosColors miscellaniosColors;
    List<SplashColors> splashColors;
    List<LabelColorSet> vipRibbonColors;
    List<Ptr<FontsLocalizationSettingsGroup>> fontLocalizationSettings;
    ProfileColors profileColors;
    ListColors listColors;
    ClanColors clanColors;
    ChatColors chatColors;
    List<Ptr<SpecializedItem>> specializedWindows;
    TW_RECORD(GUISettings);
};

namespace GUISettingsExtension {

/// None for a rarity without an entry.
Ptr<RarityColors> rarityColors(const Ptr<GUISettings>& settings, GOHeroRarity rarity);
LabelColorSet GetVipRibbonColors(const Ptr<GUISettings>& settings, int level);

} // namespace GUISettingsExtension

} // namespace tw
