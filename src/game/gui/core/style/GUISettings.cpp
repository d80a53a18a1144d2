/*
 * Gives the interface settings their field tables and offers two colour lookups on the loaded
 * result. The loader made by `addSettingsKind` creates a record with its default values and lets a
 * `FieldReader` fill it through its table, so a new member has to be entered here as well as in
 * its struct. `GUISettings` gathers the other types as members or list entries. The lookups take
 * the settings from their caller, change nothing and keep no state.
 */
#include "game/gui/core/style/GUISettings.h"

#include "base/Fields.h"
#include "engine/text/Font.h"
#include "engine/ui/Sprite.h"

namespace tw {

TW_ENUM_VALUES(WindowSpecialized, None, Systems, Pvp, Collection, Shop, High, Pve, Clan, Top, MainQuests, Achievements,
               HardMode, News, Ship, Subscription, BattlePass);

TW_STRUCT_FIELDS(DurationParameters, percentPerSecond, minimumChangeSeconds, maximumChangeSeconds);
TW_STRUCT_FIELDS(AnimationParameters, startNextAfterMs, startNextAtProgress, durationParameters);
TW_STRUCT_FIELDS(PrimaryColors, info, action, actionExtra, paltry, attention, warning, cooldown, freeze, disable,
                 inlove, noMoney, textBlue, autobotCrew);
TW_STRUCT_FIELDS(AbilityColors, activeSpecialColor, passiveSpecialColor, extraSpecialColor);
// `TW_FIELDS` goes with types that derive from `Record` and declare `TW_RECORD`; plain value
// structs pair `TW_STRUCT` with `TW_STRUCT_FIELDS`.
TW_FIELDS(RarityColors, rarity, textColor, experienceBarBackColor, experienceBarFillColor, rarityBackColor, levelBorder,
          avatarFrameColor);
TW_STRUCT_FIELDS(MiscellaniosColors, vipRewardsColor, clanShopBackColor, clanShopGlowColor, subscriptionBackColor,
                 subscriptionGlowColor, subscriptionHeaderColor, offerContentBackColor, windowContentBackColor,
                 windowContentGlowColor, windowContentBackClaimColor, windowContentGlowClaimColor,
                 windowContentOneTimeBackColor, windowContentOneTimeGlowColor, clanWarFriendPanelColor,
                 clanWarFoePanelColor);
TW_STRUCT_FIELDS(LabelColorSet, shieldColor, encounterColor, strokeColor);
TW_STRUCT_FIELDS(SplashColors, set, colors);
TW_STRUCT_FIELDS(ProfileColors, profileNameColor, myProfileNameColor);
TW_STRUCT_FIELDS(ListColors, BackListOther, BackListMy, BackListEnemy, PlaceBackOther);
TW_STRUCT_FIELDS(ClanColors, LeaderRankColor, AssistantRankColor, MemberRankColor);
TW_STRUCT_FIELDS(ChatColors, ChatPlayerColor, ChatOtherUserColor, ChatOtherUserUnreadColor);
TW_FIELDS(SpecializedItem, name, back, gradienback, backIcon, backIconAlpha, topIcon);
TW_STRUCT_FIELDS(FontsLocalizationPair, from, toName);
TW_FIELDS(FontsLocalizationSettingsGroup, locals, fontSize, defaultFont, fontPairs, font_RichText,
          font_RichText_resource, richTextItalicPossible);
TW_FIELDS(GUISettings, animation, primaryColors, abilityColors, rarityColors, miscellaniosColors, splashColors,
          vipRibbonColors, fontLocalizationSettings, profileColors, listColors, clanColors, chatColors,
          specializedWindows);

// Hands out the settings' own entry, not a copy, so a change made through the result reaches all
// who read the same settings.
Ptr<RarityColors> GUISettingsExtension::rarityColors(const Ptr<GUISettings>& settings, GOHeroRarity rarity) {
    return settings->rarityColors.find([rarity](const Ptr<RarityColors>& entry) { return entry->rarity == rarity; });
}

// Each set serves `VipRobbonStep` levels, and levels past the end keep the last set. With five
// sets, levels 0 and 1 take set 0, level 5 takes set 2 (5 / 2), and level 20 takes set 4 because
// 10 is capped. The list must hold at least one set.
LabelColorSet GUISettingsExtension::GetVipRibbonColors(const Ptr<GUISettings>& settings, int level) {
    const List<LabelColorSet>& sets = settings->vipRibbonColors;
    return sets[std::min(level / GUISettings::VipRobbonStep, sets.count() - 1)];
}

} // namespace tw
