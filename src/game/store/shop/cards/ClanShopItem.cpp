#include "game/store/shop/cards/ClanShopItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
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
#include "game/heroes/roster/cards/HeroPortrait.h"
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
    const RecompenseInfo info = RecompenseHelperInfo::getInfo(item);
    if (info.hasHeroExperience && !item->hero_exp.empty()) {
        showHero(item->hero_exp.keys().front(), item->hero_exp.values().front());
    } else if (info.hasInventory && !item->inventory.empty()) {
        showBag(item->inventory.keys().back());
    } else {
        showNothing(); // a recycled card must not keep the goods of the entry before
    }
}

void ClanShopItem::showHero(const std::string& heroId, int cards) {
    _heroPortrait->object()->setActive(true);
    _rarityImage->object()->setActive(true);
    _heroExpObj->setActive(true);
    _descriptionContainer->setActive(false);
    _gearBooster->object()->setActive(false);
    _heroPortrait->showExperience = true;
    Ptr<PlayerHero> hero = service<IHeroCollectionModel>()->allHeroes().find(
        [&](const Ptr<PlayerHero>& candidate) { return candidate->id == heroId; });
    if (!hero) {
        // A hero not yet in the crew is shown as it would join: from nothing, without gear.
        hero = make<PlayerHero>();
        hero->id = heroId;
        hero->goHero = service<IGOHeroFactory>()->getEmptyHero(heroId);
    }
    _heroPortrait->Init(hero);
    if (const Ptr<GOHeroTemplate> info = service<IHeroesLibrary>()->heroById(heroId)) {
        _rarityImage->setSprite(GUIUtils::getBundledSprite("ShopRarityBack", text::toLower(enumName(info->rarity))));
    }
    // A hero who cannot take the cards now is drawn plain, as the crew's lists draw one who is away.
    if (PlayerHeroExtension::IsGone(hero) || PlayerHeroExtension::isRecovering(hero) ||
        PlayerHeroExtension::inLove(hero) || PlayerHeroExtension::IsBotParty(hero)) {
        _heroPortrait->heroPortrait()->colorize(Color::white(), 1);
    }
    if (_nameText) {
        _nameText->setText(localized(LocPath::Hero::Name(heroId)));
    }
    _heroExpText->setText("+" + std::to_string(cards)); // a gain, written as the offers write theirs
}

void ClanShopItem::showBag(const std::string& boosterId) {
    const Ptr<Booster> booster = service<ISimpleLibrary<Booster>>()->itemById(boosterId);
    if (!booster) {
        showNothing(); // a bag that the catalogue lacks has no picture nor name to show
        return;
    }
    _heroPortrait->object()->setActive(false);
    _rarityImage->object()->setActive(false);
    _heroExpObj->setActive(false);
    _descriptionContainer->setActive(true);
    _gearBooster->object()->setActive(true);
    // Named and pictured by what it imitates, else by its own id: a bag sold for clan points has no device-store
    // product id to go by.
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

void ClanShopItem::showNothing() {
    _heroPortrait->object()->setActive(false);
    _rarityImage->object()->setActive(false);
    _heroExpObj->setActive(false);
    _descriptionContainer->setActive(false);
    _gearBooster->object()->setActive(false);
    if (_nameText) {
        _nameText->setText({});
    }
}

} // namespace tw
