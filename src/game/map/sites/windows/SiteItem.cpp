/*
 * Fills a card of the sites list from its wrapper. The base class writes the texts, picture and
 * reward and leaves colour and troops to the subclass, which calls it first and then adds its own
 * part.
 */
#include "game/map/sites/windows/SiteItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/sites/PvPBuildingTemplate.h"
#include "game/map/sites/windows/ISitesModel.h"
#include "game/map/windows/TroopsView.h"

namespace tw {

TW_FIELDS(SiteItem, _troops, _siteName, _description, _background, _siteImage, _headPlate, _rewardPanel);
TW_FIELDS(SiteItemBuildingLocked, _grayscaler, _lockedText);

void SiteItem::setData(const Ptr<SiteWrapper>& site) {
    // The object is named by the site's own id, while the picture goes by placeId(): a site "b"
    // standing in the place of "a" is named "b" and pictured as "a".
    object()->setName(site->id);
    // The head plate is the stripe under the picture, as wide as the card: fitted to the name it would end mid-card.
    _siteName->setText(site->title);
    _description->setText(site->description);
    _siteImage->setSprite(GUIUtils::getBundledSprite("Sites", site->placeId()));
    _rewardPanel->setRewards(BonusesHelper::withBonuses(site->template_->rewards, false));
}

void SiteItem::paint(Color color) {
    _background->setColor(color);
    GUIUtils::updateTitleColor(_headPlate, color);
}

void SiteItemBuildingLocked::setData(const Ptr<SiteWrapper>& site) {
    SiteItem::setData(site);
    paint(GUIConstant::ColorPaltry());
    _troops->setHeroes(GOHeroUnknown::getThree());
    // The region comes first: while it is closed the text speaks of the region, and once it is
    // open, of the level. Both patterns are given the required level.
    const std::string pattern =
        service<ILocalization>()->localizedOrKey(site->isActive ? LocPath::Locked::ByLevel : LocPath::Locked::ByRegion);
    _lockedText->setText(format(pattern, RequirementsHelper::level(site->template_->requirements)));
    _grayscaler->setGrayscaleMode(true, true, true);
}

} // namespace tw
