#include "game/battle/entry/preview/GUIBattleHeroInfo.h"

#include "base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/Utils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/gui/core/IGUILoader.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {

TW_FIELDS(GUIBattleHeroInfo, portraitPlace, heroNameText, heroDamageText, heroHPText);

// Our hero card lays its picture out over its own rectangle, so stretching the card over the place also centres the
// picture; there is no inner picture object to anchor apart.
void GUIBattleHeroInfo::setValues(const Ptr<GOHero>& hero) {
    const Ref<HeroPortrait> card = guiLoader->loadWidget<HeroPortrait>(portraitPlace);
    HeroPortraitInitializingExtension::initFrom(card, hero);
    card->rectTransform()->fillParent();
    heroNameText->setText(service<ILocalization>()->localizedOrKey(LocPath::Hero::Name(hero->HeroName)));
    heroDamageText->setText(std::to_string(Utils::roundFloat(hero->BaseDamageFloat())));
    heroHPText->setText(std::to_string(Utils::roundFloat(hero->BaseMaxHealthFloat())));
    // A button that answers nothing swallows the tap, so that nothing under the card takes it.
    card->object()->getOrAddComponent<Button>();
}

} // namespace tw
