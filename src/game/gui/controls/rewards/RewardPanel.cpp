/*
 * Turns a reward into child items. The public entry points end in the four-argument setRewards,
 * which clears the panel, adds the VIP bonus and makes items in a fixed sequence: kinds tied to
 * the reference hero, plain kinds, loot, hero experience. Each item comes from createItem, which
 * reuses hidden spares, gets its text through update and goes last to the caller's callback. That
 * sequence decides what a limit leaves out, while _order decides where an item stands.
 * referenceHero, the type filters and setFirst have to be set beforehand, since they are read
 * during the filling.
 */
#include "game/gui/controls/rewards/RewardPanel.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/data/store/Booster.h"
#include "game/data/store/ClientOnly.h"
#include "game/gui/controls/prices/CurrencyIcons.h"
#include "game/gui/core/IGUILoader.h"

namespace tw {

namespace {

constexpr char GearLevelUpIcon[] = "{0}_gear_booster_01";
constexpr char EnhanceSpriteCollectionPath[] = "GUI/Sprites/enhancement";
constexpr char TemporarySpriteCollectionPath[] = "GUI/Sprites/temporary_rewards";
constexpr char EnhanceIcon[] = "enhance_icon_{0}";

/// In the order of their making, which decides what a full panel leaves out.
constexpr Recompense kPlainKinds[] = {Recompense::gold,
                                      Recompense::premium,
                                      Recompense::exp,
                                      Recompense::vip_points,
                                      Recompense::battle_points,
                                      Recompense::autobattle_points,
                                      Recompense::clan_points,
                                      Recompense::clan_rating,
                                      Recompense::tech_points,
                                      Recompense::first_mate,
                                      Recompense::avatars,
                                      Recompense::elite_treasure_hunt,
                                      Recompense::battle_pass_points};

std::string localized(std::string_view key) {
    return service<ILocalization>()->localizedOrKey(key);
}

Ptr<Sprite> sheetSprite(std::string_view sheet, std::string_view name) {
    return service<IResourceManager>()->getResource<Sprite>(format("{0}#{1}", sheet, name));
}

// These kinds share two rules: their tooltip is that of a temporary reward, and their icon bears
// the enum name in the temporary sheet. A kind added here needs such a sprite.
bool isPerk(Recompense type) {
    return type == Recompense::avatars || type == Recompense::first_mate || type == Recompense::elite_treasure_hunt;
}

// Serves both as the tooltip's item id and as the last part of the text key, so both sides must
// know the two names. Zero counts as one.
std::string avatarsId(int count) {
    return count < 2 ? "one_avatar" : "many_avatars";
}

/// Nothing for a kind that shows a plain number.
std::optional<std::string> valueInWords(Recompense type, int value) {
    const std::string perks = "dialog/shop/item/subscription/";
    switch (type) {
    case Recompense::enhancement:
        return format(localized("dialog/offer_power_up/enhance"), GUIUtils::ToRoman(value));
    case Recompense::gear_level:
        // Shown one above the stored value: 2 reads as III here, while an enhancement of 2 reads
        // as II.
        return format(localized("dialog/offer_power_up/gear_level_up"), GUIUtils::ToRoman(value + 1));
    case Recompense::avatars:
        return localized(perks + avatarsId(value));
    case Recompense::first_mate:
    case Recompense::elite_treasure_hunt:
        return format(localized(perks + enumName(type)), value);
    default:
        return std::nullopt;
    }
}

// Only gold and premium have such a breakdown; for other kinds, without VIP data or when the
// payment share truncates to nothing, the tooltip gets no extra text.
std::string getCurrencyVIPInfoDescription(Recompense type, int baseValue,
                                          const Ptr<RecompenseHelper::BonusInfo>& vipInfo, int value) {
    if (!vipInfo || (type != Recompense::gold && type != Recompense::premium)) {
        return {};
    }
    // With a base of 10 and coefficients of 0.25 and 0.125 the shares truncate to 2 and 1. If the
    // total came out as 14, one unit is left over, and the payment share becomes 3.
    int payment = truncateToInt(baseValue * vipInfo->vipCurrency.vipPaymentCoef);
    const int collection = truncateToInt(baseValue * vipInfo->vipCurrency.vipCollectionCoef);
    if (payment <= 0) {
        return {};
    }
    // What the rounding of the total added goes to the larger part.
    if (payment >= collection) {
        payment += std::max(value - baseValue - payment - collection, 0);
    }
    const auto line = [](std::string_view source, int amount) {
        return "\n" + format(localized(format("dialog/hover/bonus/{0}", source)), amount);
    };
    return line("base", baseValue) + line("treasure", payment);
}

bool isGemOrBook(const std::string& generalId) {
    const Ptr<GearTemplate> gear = service<ISimpleLibrary<GearTemplate>>()->itemById(generalId);
    return gear && (gear->type == GOInventoryType::gear_gem || gear->type == GOInventoryType::gear_skillbook);
}

} // namespace

/// What one call of `setRewards` was given.
struct RewardPanel::Filling {
    /// With the VIP bonus, and before it.
    Ptr<RecompenseHelper> reward;
    Ptr<RecompenseHelper> base;
    // A bonus shown beside the value, looked up by the same kind or id; setRewards replaces null
    // by an empty one, so it can be read unchecked.
    Ptr<RecompenseHelper> additional;
    ItemAction onItem;
};

TW_ENUM_VALUES(RewardPanel::ItemNameFormat, Count, XCount, XCountName, Text);
TW_FIELDS(RewardPanel, _rewardItemName, _primary, _secondary, _itemNameFormat, _backgrounds, _preserveItemVisuals,
          _heroItemSizeMult, _optimize, showZero, showZeroForType, rewardFormat, showedTypes, dontShowedTypes,
          maxShowedCount, shopSprites);

void RewardPanel::setRewards(const Ptr<RecompenseHelper>& reward, const ItemAction& rewardItemAction) {
    setRewards(reward, nullptr, rewardItemAction, true);
}

void RewardPanel::setRewardsWithoutLoot(const Ptr<RecompenseHelper>& reward, const ItemAction& rewardItemAction) {
    setRewards(reward, nullptr, rewardItemAction, false);
}

void RewardPanel::setRewards(const Ptr<RecompenseHelper>& srcReward, const Ptr<RecompenseHelper>& rewardAdditional,
                             const ItemAction& rewardItemAction, bool wihtLoot) {
    clear();
    const Ptr<RecompenseHelper> base = srcReward ? srcReward : make<RecompenseHelper>();
    // The base is kept beside the boosted reward because the tooltip splits the total into its
    // parts.
    const Filling filling{base->bakeVIP(), base, rewardAdditional ? rewardAdditional : make<RecompenseHelper>(),
                          rewardItemAction};
    // These kinds need the reference hero, and iconOf reads its rarity and faction without a
    // check, so this condition also guards that read.
    const auto checkHeroReward = [&](Recompense type, const StringMap<int>& byHero) {
        if (referenceHero && byHero.contains(referenceHero->id)) {
            checkCreatePanel(type, filling);
        }
    };
    checkHeroReward(Recompense::level_up, filling.reward->level_up);
    checkHeroReward(Recompense::enhancement, filling.reward->enhancement);
    checkHeroReward(Recompense::gear_level, filling.reward->gear_level);
    for (const Recompense type : kPlainKinds) {
        checkCreatePanel(type, filling);
    }
    if (wihtLoot && !dontShowedTypes.contains(Recompense::inventory)) {
        setLoot(filling);
    }
    if (!dontShowedTypes.contains(Recompense::hero_exp)) {
        setHeroes(filling);
    }
}

void RewardPanel::clear() {
    _itemsCount = 0;
    // With _optimize the items stay as hidden spares for createItem; otherwise they are destroyed
    // and must leave the list as well, or createItem would hand out destroyed items.
    if (_optimize) {
        forEach([](const Ref<RewardItem>& item) { item->object()->setActive(false); });
    } else {
        SceneUtils::destroyChildren(object(), true);
        _items.clear();
    }
}

// Covers hidden spares too. clear depends on that, as it has already set _itemsCount to 0 when it
// hides the items.
void RewardPanel::forEach(const ItemAction& action) {
    for (const Ref<RewardItem>& item : _items.snapshot()) {
        action(item);
    }
}

void RewardPanel::setDone(bool isDone) {
    for (int i = 0; i < _itemsCount; ++i) {
        _items[i]->setDone(isDone);
    }
}

// Moves the kind to the front of the order, with the latest call winning. Items already made stay
// where they are, because the place is worked out only in createItem.
void RewardPanel::setFirst(Recompense first) {
    _order.remove(first);
    _order.insertAt(0, first);
}

// Hidden spares kept for reuse are no shown items, so they count neither towards the limit nor in the order below.
bool RewardPanel::isFull() const {
    // Five children, among them four pooled items of which two are in use, leave 3 shown, so a
    // limit of 3 is reached. A limit of 0 means none.
    const int spares = _items.count() - _itemsCount;
    return maxShowedCount > 0 && object()->childCount() - spares >= maxShowedCount;
}

bool RewardPanel::shows(Recompense type, const Filling& filling) const {
    if (dontShowedTypes.contains(type) || isFull()) {
        return false;
    }
    // A non-empty showedTypes replaces the test for amounts: with only gold listed, 0 gold gets an
    // item, while 50 premium does not.
    if (!showedTypes.empty()) {
        return showedTypes.contains(type);
    }
    return filling.reward->byType(type) != 0 || filling.additional->byType(type) != 0 ||
           (showZero && type == showZeroForType);
}

void RewardPanel::checkCreatePanel(Recompense type, const Filling& filling) {
    if (!shows(type, filling)) {
        return;
    }
    const int value = filling.reward->byType(type);
    RewardItem::Subject subject;
    subject.sprite = iconOf(type);
    subject.itemId = type == Recompense::avatars ? avatarsId(value) : enumName(type);
    subject.tooltipType = isPerk(type) ? Tooltip::Type::temporary_reward_item : Tooltip::Type::reward_stat;
    subject.injection = value;
    subject.additionalTooltipDescription =
        getCurrencyVIPInfoDescription(type, filling.base->byType(type), filling.reward->vipInfo, value);

    const Ref<RewardItem> item = createItem(type, subject);
    if (const std::optional<std::string> words = valueInWords(type, value)) {
        item->update(*words, 0);
    } else {
        item->update(value, rewardFormat, filling.additional->byType(type));
    }
    if (type == Recompense::gear_level) {
        item->showSpecialGearUpImage(GUIUtils::getBundledSprite("Items", "gear_up"));
    }
    // Comes last, so that the callback can override the text, the size or the colour set above.
    filling.onItem.callIfSet(item);
}

Ptr<Sprite> RewardPanel::iconOf(Recompense type) const {
    if (type == Recompense::level_up) {
        return sheetSprite(GUIConstant::spritePathResources({"transition_panel_icons"}), "collection");
    }
    if (type == Recompense::enhancement) {
        return sheetSprite(EnhanceSpriteCollectionPath, format(EnhanceIcon, referenceHero->goHero->Rarity));
    }
    if (type == Recompense::gear_level) {
        return GUIUtils::getBundledSprite("Items", format(GearLevelUpIcon, referenceHero->goHero->Faction));
    }
    return isPerk(type) ? sheetSprite(TemporarySpriteCollectionPath, enumName(type)) : currencyIcon(type);
}

Ref<RewardItem> RewardPanel::createItem(Recompense type, const RewardItem::Subject& subject) {
    if (!_items.hasIndex(_itemsCount)) {
        _items.push_back(guiLoader->load(_rewardItemName, ItemFolder, object())->getComponent<RewardItem>());
    }
    const Ref<RewardItem> item = _items[_itemsCount++];
    // Goes to the end first: placeOf returns an index among the children, and a reused item
    // standing ahead of that index would land one place too far.
    item->object()->setAsLastSibling();
    item->object()->setActive(true);
    // Set before init, because placeOf compares by it.
    item->type = type;

    using Background = RewardItem::Background;
    const Background size = type == Recompense::inventory ? Background::Large : Background::Small;
    item->init(subject, placeOf(item), visualOf(type), _backgrounds ? size : Background::None);
    return item;
}

RewardItem::Visual RewardPanel::visualOf(Recompense type) const {
    if (_preserveItemVisuals) {
        return RewardItem::Visual::DontTouch;
    }
    if (_primary.contains(type)) {
        return RewardItem::Visual::Primary;
    }
    return _secondary.contains(type) ? RewardItem::Visual::Secondary : RewardItem::Visual::Normal;
}

// Finds the first visible item whose kind comes later in _order. The comparison is strict, so
// items of one kind keep the order of their making, and the item never finds itself. With the
// order gold, exp and one child of each, a second gold goes to index 1, before exp.
int RewardPanel::placeOf(const Ref<RewardItem>& item) const {
    const int later = object()->children().findIndex([&](const Ref<SceneObject>& child) {
        const Ref<RewardItem> other = child->activeSelf() ? child->getComponent<RewardItem>() : nullptr;
        return other && _order.indexOf(other->type) > _order.indexOf(item->type);
    });
    return later >= 0 ? later : object()->childCount();
}

void RewardPanel::setLoot(const Filling& filling) {
    for (const auto& [group, entries] : RecompenseParser::inventoryByType(filling.reward->inventory)) {
        for (const auto& [id, count] : entries) {
            if (count == 0 || isFull()) {
                continue;
            }
            Ref<RewardItem> item;
            if (group == Inventory::Booster) {
                item = createBoosterItem(id, count);
            } else if (group == Inventory::Gear) {
                item = createGearItem(id, count);
            } else {
                // Whatever is neither booster nor gear is shown as the free heal, with the count
                // of its entry.
                item = createFreeHealItem(count);
            }
            item->update(lootText(group, *item, count), filling.additional->inventory.get(id));
            filling.onItem.callIfSet(item);
        }
    }
}

Ptr<Sprite> RewardPanel::lootIcon(const std::string& name) const {
    return GUIUtils::getBundledSprite(shopSprites ? "Shop" : "Items", name);
}

Ref<RewardItem> RewardPanel::createFreeHealItem(int count) {
    const Ptr<Sprite> icon = sheetSprite(TemporarySpriteCollectionPath, Inventory::StaminaFreeSkip);
    return createItem(Recompense::inventory, {icon, "free_heal", {}, Tooltip::Type::temporary_reward_item, count, {}});
}

Ref<RewardItem> RewardPanel::createBoosterItem(const std::string& id, int count) {
    const Ptr<Booster> booster = service<ISimpleLibrary<Booster>>()->itemById(Inventory::GeneralId(id));
    const Ptr<ClientOnly> looks = booster->client ? booster->client : make<ClientOnly>();
    // The first name that is not empty wins: imitate, then override_img, then the id. It picks the
    // icon and becomes the item id, so the tooltip and the name in lootText follow it too.
    std::string name = looks->imitate.empty() ? looks->override_img : looks->imitate;
    if (name.empty()) {
        name = id;
    }
    const auto item =
        createItem(Recompense::inventory, {lootIcon(name), name, {}, Tooltip::Type::reward_item, count, {}});
    item->showTier(looks->available_item_tiers);
    return item;
}

Ref<RewardItem> RewardPanel::createGearItem(const std::string& id, int count) {
    const std::string generalId = Inventory::GeneralId(id);
    const std::string tierId = Inventory::TierId(id).value_or("");
    const int tier = text::tryParseInt(tierId).value_or(0);
    const GOInventoryType kind = service<ISimpleLibrary<GearTemplate>>()->itemById(generalId)->type;
    const bool framed = isGemOrBook(generalId);

    // Gems have an icon per tier: the id "ruby" at tier "3" asks for "ruby_3". Other gear uses the
    // bare id.
    const Ptr<Sprite> icon = lootIcon(kind == GOInventoryType::gear_gem ? generalId + "_" + tierId : generalId);
    const Tooltip::Type tooltip = framed ? Tooltip::Type::reward_inventory : Tooltip::Type::reward_item;
    const Ref<RewardItem> item = createItem(Recompense::inventory, {icon, generalId, tierId, tooltip, count, {}});
    // The frame and the label have to come after createItem, whose init hides both.
    if (framed) {
        item->updateBackgroundFrame(GUIConstant::getInventoryFrameSprite(tier));
    } else if (kind == GOInventoryType::gear_item) {
        item->showTier(tier);
    }
    return item;
}

// For a count of 3, XCountName gives "x3" and the name, XCount gives "x3" and Count gives "3";
// with XCountName a count of 1 gives the bare name. Text has words for the free heal only and
// otherwise shows the number.
std::string RewardPanel::lootText(const std::string& group, const RewardItem& item, int count) const {
    if (_itemNameFormat == ItemNameFormat::XCountName) {
        const std::string& id = item.ItemId();
        const bool ownName = group == Inventory::Gear && isGemOrBook(id);
        const std::string name =
            localized(ownName ? LocPath::Item::Name(id) : LocPath::Item::Name(ItemType::booster, id));
        return count == 1 ? name : format("x{0} {1}", count, name);
    }
    if (_itemNameFormat == ItemNameFormat::Text && group == Inventory::StaminaFreeSkip) {
        return format(localized("dialog/shop/item/subscription/free_heal"), count);
    }
    return format(_itemNameFormat == ItemNameFormat::XCount ? "x{0}" : "{0}", count);
}

void RewardPanel::setHeroes(const Filling& filling) {
    // Each hero item passes 0 as its bonus part, so without this stop such experience would go
    // missing unnoticed.
    if (!filling.additional->hero_exp.empty()) {
        throw Error("A reward panel cannot show additional hero experience");
    }
    for (const auto& [heroId, experience] : filling.reward->hero_exp) {
        RewardItem::Subject subject;
        subject.sprite = GUIUtils::getBundledSprite(HeroSpritesFolder, heroId);
        subject.itemId = enumName(Recompense::hero_exp);
        const Ref<RewardItem> item = createItem(Recompense::hero_exp, subject);
        item->image()->setMaterial(GUIConstant::Materials::portrait()->clone());
        item->setImageSize(HeroItemSize * _heroItemSizeMult);
        // Moves the text along with the scaled icon: x = 80 with a factor of 1.5 becomes 120, and
        // y stays. init has just restored the template position, so the factor does not build up
        // on reused items.
        item->textRect()->setAnchoredPosition(item->textRect()->anchoredPosition() * Vec2(_heroItemSizeMult, 1));
        item->update(toString(experience), 0);
        // A hero the library does not know still gets an item, only without the rarity material.
        if (const Ptr<GOHeroTemplate> hero = service<IHeroesLibrary>()->heroById(heroId)) {
            GUIUtils::setRarityMaterial(item->image(), hero->rarity, HeroSpritesFolder);
        }
        filling.onItem.callIfSet(item);
    }
}

} // namespace tw
