#include "game/store/shop/cards/ClanShopItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/Booster.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/gear/views/GearBooster.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"

namespace tw {

TW_TABLE(ClanShopItem) {
    TW_MEMBERS(_heroPortrait, _gearBooster, _heroExpObj, _heroExpText, _rarityImage, _descriptionContainer);
    TW_OPTIONAL(_descriptionText);
}

namespace {

constexpr char kBoosterName[] = "item/booster/{0}/name";
constexpr char kBoosterDescription[] = "item/booster/{0}/description";

} // namespace

void ClanShopItem::generateItem(const Ptr<StoreEntry>& data) {
    const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
    if (_background) {
        _background->setColor(colors.clanShopBackColor);
    }
    if (_backgroundGlow) {
        _backgroundGlow->setColor(colors.clanShopGlowColor);
    }
    if (_headerBack) {
        _headerBack->setColor(GUIConstant::HeadersColors[0]);
    }
    const Ptr<ClanStoreProduct>& good = data->wrapper().clanProduct;
    const Ptr<RecompenseHelper> item = good ? good->item : nullptr;
    if (item && !item->hero_exp.empty()) {
        showHero(item->hero_exp.keys().front(), item->hero_exp.values().front());
    } else if (item && !item->inventory.empty()) {
        showBag(item->inventory.keys().back());
    }
}

void ClanShopItem::showHero(const std::string& heroId, int cards) {
    _heroPortrait->object()->setActive(true);
    _rarityImage->object()->setActive(true);
    _heroExpObj->setActive(true);
    _descriptionContainer->setActive(false);
    _gearBooster->object()->setActive(false);
    const Ptr<PlayerHero> hero = service<IHeroCollectionModel>()->allHeroes().find(
        [&](const Ptr<PlayerHero>& candidate) { return candidate->id == heroId; });
    if (hero) {
        _heroPortrait->Init(hero);
        if (const Ptr<GOHeroTemplate> info = service<IHeroesLibrary>()->heroById(heroId)) {
            _rarityImage->setSprite(GUIUtils::getBundledSprite("ShopRarityBack", enumName(info->rarity)));
        }
    }
    if (_nameText) {
        _nameText->setText(localized(LocPath::Hero::Name(heroId)));
    }
    _heroExpText->setText("+" + std::to_string(cards));
}

void ClanShopItem::showBag(const std::string& boosterId) {
    _heroPortrait->object()->setActive(false);
    _rarityImage->object()->setActive(false);
    _heroExpObj->setActive(false);
    _descriptionContainer->setActive(true);
    _gearBooster->object()->setActive(true);
    const Ptr<Booster> booster = service<ISimpleLibrary<Booster>>()->itemById(boosterId);
    if (!booster) {
        return;
    }
    const std::string& imitate = booster->client ? booster->client->imitate : std::string();
    const std::string shown = imitate.empty() ? boosterId : imitate;
    _gearBooster->init(shown);
    if (booster->client) {
        _gearBooster->showTier(booster->client->available_item_tiers);
    }
    if (_nameText) {
        _nameText->setText(localized(format(kBoosterName, shown)));
    }
    if (_descriptionText) {
        _descriptionText->setText(localized(format(kBoosterDescription, shown)));
    }
}

} // namespace tw
