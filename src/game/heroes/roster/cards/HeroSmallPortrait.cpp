/*
 * Fills a compact hero card from a hero record: initFrom takes the avatar's name from the heroes
 * library and the level, stars and rarity colour from the record, and passes each to its setter.
 * The setters write straight to the widgets and remember nothing, so they can come in any order
 * and be repeated for another hero. Only tintFace keeps state, a material of the card's own.
 */
#include "game/heroes/roster/cards/HeroSmallPortrait.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/heroes/roster/cards/EnhancementStars.h"

namespace tw {

TW_FIELDS(HeroSmallPortrait, _image, _frame, _enhancementImages, _enhanceSprites, _levelText);

void HeroSmallPortrait::whenCreated() {
    GUIView::whenCreated();
    // The level and the stars are graphics apart from the button, so they are added to its targets
    // to change their look with it.
    const Ref<ButtonExtended> button = getComponent<ButtonExtended>();
    button->addTargetGraphic(_levelText);
    for (const Ref<Image>& star : _enhancementImages) {
        button->addTargetGraphic(star);
    }
}

void HeroSmallPortrait::setImageName(const std::string& name) {
    _image->setSprite(GUIConstant::getAvatar(name));
}

void HeroSmallPortrait::setLevel(int level) {
    _levelText->setText(std::to_string(level));
}

void HeroSmallPortrait::setEnhancement(int enhanceLevel, GOHeroRarity rarity) {
    EnhancementStars::show(_enhancementImages, enhanceLevel, _enhanceSprites, rarity);
}

void HeroSmallPortrait::setRarity(GOHeroRarity rarity) {
    _frame->setColor(GUISettingsExtension::rarityColors(GUIConstant::settings(), rarity)->rarityBackColor);
}

void HeroSmallPortrait::tintFace(const Color& blend, float amount) {
    // Cloned at the first tint and then kept: writing to the shared portrait material would tint
    // the other faces drawn with it.
    if (!_faceMaterial) {
        _faceMaterial = GUIConstant::Materials::portrait()->clone();
        _image->setMaterial(_faceMaterial);
    }
    _faceMaterial->setColor("_BlendColor", blend);
    _faceMaterial->setFloat("_StaminaAmount", amount);
    _faceMaterial->setFloat("_Saturation", amount);
}

void HeroSmallPortraitInitializingExtension::initFrom(const Ref<HeroSmallPortrait>& portrait, const Ptr<GOHero>& hero) {
    // The library's entry is read directly, so the hero's name has to be known there.
    portrait->setImageName(service<IHeroesLibrary>()->heroById(hero->HeroName)->small_portrait);
    portrait->setLevel(hero->Level);
    portrait->setEnhancement(hero->EnhanceLevel, hero->Rarity);
    portrait->setRarity(hero->Rarity);
}

} // namespace tw
