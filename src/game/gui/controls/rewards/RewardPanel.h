#pragma once

#include "engine/math/Vec.h"
#include "game/gui/controls/rewards/RewardItem.h"

namespace tw {

struct PlayerHero;

/// Shows a reward or a price as a row of `RewardItem`s, with the player's VIP bonus applied
/// ("GUI/Widgets/RewardPanel"; "GUI/Widgets/RewardTiles" has the values under the icons).
class RewardPanel : public GUIView {
    TW_CLASS(RewardPanel, GUIView);

    static constexpr char HeroSpritesFolder[] = "HeroesPortraits";
    /// Where the templates of the items, and of what is laid over them, are found.
    static constexpr char ItemFolder[] = "GUI/Widgets/RewardItems";
    static constexpr Vec2 HeroItemSize{100, 140};

    /// The text of an inventory item.
    enum class ItemNameFormat { Count, XCount, XCountName, Text };
    using ItemAction = Action<const Ref<RewardItem>&>;

    /// This one kind is shown even when its amount is 0.
    bool showZero = false;
    Recompense showZeroForType = Recompense::gold;
    /// For currencies, such as "x{0}".
    std::string rewardFormat;
    /// When not empty, exactly these currencies are shown, whatever their amounts.
    List<Recompense> showedTypes;
    List<Recompense> dontShowedTypes;
    /// 0 is no limit.
    int maxShowedCount = 0;
    /// Inventory icons come from the folder "Shop" instead of "Items".
    bool shopSprites = false;
    /// The hero whose level, enhancement and gear rewards are shown.
    Ptr<PlayerHero> referenceHero;

    /// `rewardAdditional` is shown as the additional values. `rewardItemAction` is called with each item.
    void setRewards(const Ptr<RecompenseHelper>& srcReward, const Ptr<RecompenseHelper>& rewardAdditional,
                    const ItemAction& rewardItemAction, bool wihtLoot);
    void setRewards(const Ptr<RecompenseHelper>& reward, const ItemAction& rewardItemAction = {});
    void setRewardsWithoutLoot(const Ptr<RecompenseHelper>& reward, const ItemAction& rewardItemAction = {});
    void clear();

    int itemsCount() const { return _itemsCount; }
    /// Hidden spares included.
    void forEach(const ItemAction& action);
    void setDone(bool isDone);
    void setFirst(Recompense first);
    void setRewardFormat(std::string format) { rewardFormat = std::move(format); }
    /// A template of "GUI/Widgets/RewardItems/".
    void setRewardItemName(std::string name) { _rewardItemName = std::move(name); }
    void setItemNameFrmt(ItemNameFormat format) { _itemNameFormat = format; }

private:
    struct Filling;

    bool isFull() const;
    bool shows(Recompense type, const Filling& filling) const;
    void checkCreatePanel(Recompense type, const Filling& filling);
    Ptr<Sprite> iconOf(Recompense type) const;
    Ref<RewardItem> createItem(Recompense type, const RewardItem::Subject& subject);
    RewardItem::Visual visualOf(Recompense type) const;
    int placeOf(const Ref<RewardItem>& item) const;
    void setLoot(const Filling& filling);
    Ref<RewardItem> createFreeHealItem(int count);
    Ref<RewardItem> createBoosterItem(const std::string& id, int count);
    Ref<RewardItem> createGearItem(const std::string& id, int count);
    Ptr<Sprite> lootIcon(const std::string& name) const;
    std::string lootText(const std::string& group, const RewardItem& item, int count) const;
    void setHeroes(const Filling& filling);

    std::string _rewardItemName = "RewardItem";
    List<Recompense> _primary;
    List<Recompense> _secondary;
    ItemNameFormat _itemNameFormat = ItemNameFormat::Count;
    bool _backgrounds = false;
    bool _preserveItemVisuals = false;
    float _heroItemSizeMult = 1;
    /// Items are hidden and used again, for a panel that is refilled often.
    bool _optimize = false;

    /// Kinds that are missing here come first.
    List<Recompense> _order{
        Recompense::level_up,   Recompense::enhancement, Recompense::gear_level,        Recompense::gold,
        Recompense::premium,    Recompense::vip_points,  Recompense::autobattle_points, Recompense::inventory,
        Recompense::exp,        Recompense::hero_exp,    Recompense::battle_points,     Recompense::clan_rating,
        Recompense::tech_points};
    List<Ref<RewardItem>> _items;
    int _itemsCount = 0;
};
TW_ENUM(RewardPanel::ItemNameFormat);

} // namespace tw
