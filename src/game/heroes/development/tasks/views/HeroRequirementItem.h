#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Image;
enum class GOHeroRarity;
struct HeroRequirement;

/// One slot of a hero task: the frame of the rarity it asks for, and the faction's emblem.
class HeroRequirementItem : public Component {
    TW_CLASS(HeroRequirementItem, Component);

public:
    static constexpr char SpritesFolder[] = "HeroTask";
    static constexpr char RarityRequirementPathFormat[] = "frame_{0}";
    static constexpr char FactionRequirementPathFormat[] = "faction_{0}";

    void show(const HeroRequirement& requirement);

protected:
    void whenStarted() override;

private:
    void showRarityLook(GOHeroRarity rarity);
    void showTooltip();

    Ref<Image> _frame;
    Ref<Image> _image;
    Ptr<HeroRequirement> _requirement;
};

} // namespace tw
