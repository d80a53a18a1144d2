#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace tw {

class Image;
class Text;
struct TechTreeBuff;

/// One cabin of a ship on sale.
class ShipBuffItem : public Component {
    TW_CLASS(ShipBuffItem, Component);

    static constexpr char BaffsLoc[] = "dialog/shop/ship/cabins/{0}";

    void init(const std::string& buffId, int min_lvl, int max_lvl);

private:
    Ref<Image> buffImage;
    Ref<Text> buffName;
};

/// The part of a store card that describes a ship ("GUI/Widgets/ShipSubCategoryInfo").
class ShipSubCategoryInfo : public Component {
    TW_CLASS(ShipSubCategoryInfo, Component);

    static constexpr char CabinDescLoc[] = "dialog/shop/ship/{0}/description";

    void init(const StringMap<Ptr<TechTreeBuff>>& buffs, const std::string& ship_id);
    void Clear();

private:
    Ref<Text> _description;
    Ref<ShipBuffItem> _shipBuffItem;
    Ref<Image> _back;
    Ref<Image> _image;
    Ref<Image> _scheme;
    List<Ref<ShipBuffItem>> _buffs;
};

} // namespace tw
