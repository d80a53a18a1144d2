#pragma once

#include "game/data/heroes/HeroEnums.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Image;
class Material;
struct Color;
class Sprite;
class Text;
struct GOHero;

/// A hero's face with its level and stars, for narrow lists.
class HeroSmallPortrait : public GUIView {
    TW_CLASS(HeroSmallPortrait, GUIView);

    /// The name of an avatar.
    void setImageName(const std::string& name);
    void setLevel(int level);
    void setEnhancement(int enhanceLevel, GOHeroRarity rarity);
    void setRarity(GOHeroRarity rarity);
    /// Tints the face through its own copy of the portrait material: `amount` is the stamina and the saturation the
    /// face is drawn with, 1 for its full colour, and `blend` the colour it turns towards as the amount falls.
    void tintFace(const Color& blend, float amount);

protected:
    void whenCreated() override;

private:
    Ref<Image> _image;
    Ref<Image> _frame;
    List<Ref<Image>> _enhancementImages;
    List<Ptr<Sprite>> _enhanceSprites;
    Ref<Text> _levelText;
    Ptr<Material> _faceMaterial;
};

namespace HeroSmallPortraitInitializingExtension {

void initFrom(const Ref<HeroSmallPortrait>& portrait, const Ptr<GOHero>& hero);

} // namespace HeroSmallPortraitInitializingExtension

} // namespace tw
