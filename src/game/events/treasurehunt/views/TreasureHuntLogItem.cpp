/*
 * Builds a line of the hunt log by placing a level badge and a row of hero portraits inside a
 * localized sentence. Init first removes what an earlier fill left, then sets the badge and the
 * team, and only then weaves both into the text, so a line can be filled repeatedly.
 */
#include "game/events/treasurehunt/views/TreasureHuntLogItem.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/events/GOTreasureHunt.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroSmallPortrait.h"

namespace tw {
namespace {

/// A hired hero's id names its event, its holder and the hero.
std::string heroOf(const std::string& id) {
    const List<std::string> parts = text::split(id, ":");
    // With three parts the last is the hero: "a:b:c" gives "c". Any other shape, such as a plain
    // "c", is returned whole.
    return parts.count() == 3 ? parts[2] : id;
}

} // namespace

TreasureHuntLogItemData::TreasureHuntLogItemData(Ptr<GOTreasureHuntLogItem> entry) : data(std::move(entry)) {
    // Without an entry the ident stays empty and the wrapper null, which Init allows for.
    if (data) {
        ident = data->ident;
        wrapper = make<TreasureHuntEventWrapper>(ident);
    }
}

TW_FIELDS(TreasureHuntLogItem, _profileView, _text, _ident, _portraitTemplate, _team, _space);

void TreasureHuntLogItem::Init(const Ptr<TreasureHuntLogItemData>& data) {
    setData(data);
    for (const Ref<HeroSmallPortrait>& portrait : _team->getComponentsInChildren<HeroSmallPortrait>(true)) {
        portrait->object()->destroy();
    }
    // These are the pieces of text that the last injection added; left in place, they would pile
    // up with each fill.
    for (const Ref<Text>& copy : _additionalTexts) {
        if (copy) {
            copy->object()->destroy();
        }
    }
    _additionalTexts.clear();
    // An empty entry ends here, after the old portraits and texts are gone.
    if (!data->data) {
        return;
    }
    const Ptr<TreasureHuntEventTemplate> eventTemplate = data->wrapper ? data->wrapper->template_ : nullptr;
    // An event the catalogue lacks has no level: the badge says so rather than showing a level 0.
    _ident->setText(eventTemplate ? std::to_string(eventTemplate->level) : std::string("?"));

    const Ptr<IGOHeroFactory> factory = service<IGOHeroFactory>();
    for (const Ptr<GOMissionHero>& member : data->data->team) {
        const Ref<HeroSmallPortrait> portrait = instantiate(_portraitTemplate, _team);
        portrait->object()->setActive(true);
        HeroSmallPortraitInitializingExtension::initFrom(
            portrait, factory->getHero(heroOf(member->id), member->l, member->enhancement, 0, nullptr));
    }

    const std::string line = localization()->localized(_text);
    const int after = _profileView->object()->siblingIndex();
    // The badge is moved by its parent, so its frame goes with it. The returned texts are kept for
    // the next Init to destroy.
    _additionalTexts = GUIUtils::injectObjects(_text, line, {_ident->object()->parent(), _team}, after);
    // Follows the injection, which adds and moves siblings, so that the spacer ends up behind them
    // all.
    _space->setAsLastSibling();
    ProfileViewExtension::update(_profileView, data->data->user_id);
    GUIUtils::updateLayout(object(), true);
}

} // namespace tw
