/*
 * Draws one goal row in two steps. init fixes what does not change (the text, the target and the
 * reward), and setValues then shows the state: locked, counting or done. init has to run first,
 * because setValues takes the target from _goal and from the slider's maximum. The helpers above
 * the class build the coloured names that go into the goal's text.
 */
#include "game/events/faction/views/FactionEventGoalItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

std::string coloured(const std::string& text, Color color) {
    return GUIUtils::colorize(text, GUIUtils::colorToHex(color));
}

std::string factionName(GOHeroFaction faction) {
    const std::string name = service<ILocalization>()->localizedOrKey(LocPath::Hero::Faction(faction));
    return coloured(name, GUIConstant::factionColor(faction));
}

// An epic name glows as epic names do everywhere; the others wear their rarity's colour.
std::string heroName(const Ptr<GOHeroTemplate>& hero, const std::string& name) {
    // A hero missing from the library still gets a readable name, only without a colour.
    if (!hero) {
        return name;
    }
    if (hero->rarity == GOHeroRarity::epic) {
        return format("{0}{1}{2}", "<epic>", name, "</epic>");
    }
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), hero->rarity);
    return colors ? coloured(name, colors->textColor) : name;
}

} // namespace

TW_FIELDS(FactionEventGoalItem, _background, _lockIcon, _text, _progress, _progressText, _rewardPanel, _doneIcon);

void FactionEventGoalItem::init(const std::string& name, int goal, const Ptr<RecompenseHelper>& reward,
                                GOHeroFaction faction, const std::string& heroID) {
    object()->setName(name);
    std::string heroText;
    std::string critText;
    if (!heroID.empty()) {
        const Ptr<GOHeroTemplate> hero = service<IHeroesLibrary>()->heroById(heroID);
        heroText = heroName(hero, service<ILocalization>()->localizedOrKey(LocPath::Hero::Name(heroID)));
        // The ability names the faction that the hero's critical hits target. Without a hero,
        // parameters or that ability, critText stays empty and the rest of the text is still
        // filled in.
        const Ptr<GOHeroTemplateAbility>* crit =
            hero && hero->parameters ? hero->parameters->abilities.find(CritAbility) : nullptr;
        if (crit && *crit) {
            critText = factionName((*crit)->target_faction);
        }
    }
    localization()->translate(_text, name);
    // The translated text is itself the template, so translate must come first: {0} is the hero,
    // {1} the event's faction and {2} the crit's target faction. The epic copy is refreshed last,
    // when the text is final.
    _text->setText(format(_text->text(), heroText, factionName(faction), critText));
    GUIUtils::updateEpicCopy(_text);

    _goal = goal;
    _progress->setMinValue(0);
    _progress->setMaxValue(static_cast<float>(goal));
    // Set without notifying, since this is display and not a player moving the slider.
    _progress->setValueWithoutNotify(0);
    const Ptr<RecompenseHelper> shown = BonusesHelper::withBonuses(reward, false);
    _rewardPanel->object()->setActive(shown != nullptr);
    if (shown) {
        _rewardPanel->setRewards(shown);
    }
}

void FactionEventGoalItem::setValues(bool isLock, int value, bool isClamed) {
    _lockIcon->setActive(isLock);
    _rewardPanel->object()->setActive(!isClamed);
    _doneIcon->setActive(isClamed);
    _progressText->setText(format("{0}/{1}", value, _goal));
    _progress->setValueWithoutNotify(static_cast<float>(value));
    const ChatColors& colors = GUIConstant::settings()->chatColors;
    _background->setColor(colors.ChatOtherUserColor);
    // The slider and the brighter background belong only to an open goal that is short of its
    // target. With a goal of 50, a value of 30 shows them; 50 hides them, and so does a lock at
    // any value.
    const bool going = !isLock && static_cast<float>(value) < _progress->maxValue();
    _progress->object()->setActive(going);
    if (going) {
        _background->setColor(colors.ChatOtherUserUnreadColor);
    }
}

} // namespace tw
