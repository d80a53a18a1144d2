/*
 * Shows a hero's ability as a name with an icon and explains it in a tooltip on a tap.
 * `attachPopup` stores the data and hooks up the button; the first tap builds the texts through
 * `describe`, and later taps reuse them until `attachPopup` is called again.
 */
#include "game/heroes/roster/info/HeroAbility.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/tooltip/Tooltip.h"

namespace tw {

TW_FIELDS(GOHeroWrapper, BaseDamage, BaseMaxHealth, BaseCritChance);

// Damage and health buffs are shares of the base value, while the critical chance buff is simply
// added: a damage buff of 0.2 turns 100 into 120, and a chance buff of 0.1 turns 0.05 into 0.15.
GOHeroWrapper::GOHeroWrapper(const GOHero& hero, float damageBuff, float healthBuff, float critChanceBuff)
    : BaseDamage((1 + damageBuff) * hero.BaseDamageFloat()),
      BaseMaxHealth((1 + healthBuff) * hero.BaseMaxHealthFloat()),
      BaseCritChance(hero.BaseCritChanceFloat() + critChanceBuff) {}

namespace widgets {
namespace {

/// The faction whose damage bonus is aimed at this one, or the empty text.
std::string hunterOf(GOHeroFaction faction) {
    std::string hunter;
    for (const auto& [name, candidate] : service<IHeroesLibrary>()->factionsParams) {
        const auto* bonus =
            candidate->parameters ? candidate->parameters->abilities.find(AbilityName::FactionDamageBonus) : nullptr;
        // The search goes on after a match, so if several factions match, the last one visited
        // gives the name.
        if (bonus && (*bonus)->target_faction == faction) {
            hunter = name;
        }
    }
    return hunter;
}

} // namespace

TW_TABLE(HeroAbility) {
    // These may be missing because `attachPopup` works without them. `showAbility` needs the name
    // and the icon, and does without the sub-icon.
    TW_OPTIONAL(_name, _icon, _subIcon);
}

std::string HeroAbility::describe(const Ptr<GOHeroAbility>& ability, const Ptr<GOHero>& hero,
                                  const Ptr<GOHeroWrapper>& wrapper) {
    std::string text = service<ILocalization>()->localizedOrKey("hero/ability", ability->AbilityName, "description");
    // The order matters: the wrapper goes first, so its figures fill the placeholders it shares
    // with the hero, and the hero and the ability fill what is left.
    for (const Ptr<Record>& source : std::initializer_list<Ptr<Record>>{wrapper, hero, ability}) {
        if (source) {
            text = StringInjectExtension::Inject(text, *source);
        }
    }
    // The hunting faction is found by a search of the library, so it is put in separately, and a
    // hero is needed to know whose hunter to look for.
    if (hero && ability->AbilityName == AbilityName::FactionDamageBonus) {
        text = StringInjectExtension::InjectSingleValue(text, LocPath::FactionKey, hunterOf(hero->Faction), 0);
    }
    return text;
}

void HeroAbility::showAbility(const Ptr<Sprite>& sprite, const std::string& abilityName, Color abilityTextColor,
                              bool extraIcon) {
    // Every ability's name lives under the same path, so it is written here rather than through a table on the
    // template.
    _name->setText(service<ILocalization>()->localizedOrKey("hero/ability", abilityName, "name"));
    _name->setColor(abilityTextColor);
    _icon->setSprite(sprite);
    if (_subIcon) {
        _subIcon->setActive(extraIcon);
    }
}

void HeroAbility::attachPopup(Ptr<GOHeroAbility> ability, Ptr<GOHero> hero, Ptr<GOHeroWrapper> wrapper) {
    _ability = std::move(ability);
    _hero = std::move(hero);
    _wrapper = std::move(wrapper);
    // Texts built for the previous ability must go, or the next tap would still show them.
    _tooltipTitle.reset();
    _tooltipDescription.reset();
    const Ref<ButtonExtended> button = object()->getOrAddComponent<ButtonExtended>();
    // Removing the handler first keeps a single one when `attachPopup` is called repeatedly;
    // otherwise one tap would open the tooltip several times.
    button->onClickSingle -= bind(this, &HeroAbility::showTooltip);
    button->onClickSingle += bind(this, &HeroAbility::showTooltip);
}

void HeroAbility::showTooltip() {
    if (!_ability) {
        return;
    }
    // Both texts are set together, so testing one of them is enough.
    if (!_tooltipDescription) {
        // The title names the ability's type, not the ability: the type's lower-case name is the
        // key.
        const std::string kind = text::toLower(toString(_ability->AbilityType));
        _tooltipTitle = service<ILocalization>()->localizedOrKey("hero/ability", kind, "name");
        _tooltipDescription = describe(_ability, _hero, _wrapper);
    }
    Tooltip::Settings settings;
    settings.title = *_tooltipTitle;
    settings.description = *_tooltipDescription;
    settings.appendToGO = object();
    Tooltip::show(settings, object());
}

} // namespace widgets
} // namespace tw
