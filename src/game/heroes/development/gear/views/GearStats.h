#pragma once

#include "engine/scene/Component.h"

namespace tw {

class HeroStat;
class Sprite;
class Text;
struct GearWrapper;
struct ItemAttribute;

/// An item's attributes, or the ability that a skill book teaches.
class GearStats : public Component {
    TW_CLASS(GearStats, Component);

    /// From "GUI/Widgets/GearItemStats".
    static Ref<GearStats> create(ObjectArg parent);

    /// Whichever the item has.
    void update(const GearWrapper& gear);
    void update(const List<Ptr<ItemAttribute>>& attributes);
    void showSkill(const std::string& abilityName);
    /// One row of gains, for above an item.
    void asHorizontal();

private:
    void addRow(const ItemAttribute& attribute);

    // Hidden in the template itself, so the panel starts without it.
    Ref<HeroStat> _attributeRow;
    Ref<SceneObject> _skillRow;
    Ref<Text> _skillName;
    // The template lists the icons in the order of `ItemAttribute::Param`: our icon atlas names them by their
    // picture (sword, health, crit), not by the parameter they stand for.
    List<Ptr<Sprite>> _statSprites;

    List<Ref<HeroStat>> _rows;
    bool _horizontal = false;
};

} // namespace tw
