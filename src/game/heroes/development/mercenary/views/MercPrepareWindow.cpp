#include "game/heroes/development/mercenary/views/MercPrepareWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/heroes/development/mercenary/IMercenaryLibrary.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"

namespace tw {
namespace {

constexpr int kPercent = 100;

} // namespace

TW_FIELDS(MercPrepareWindow, _heroList, _cardTemplate, _prepareCard, _timer, _priceNotValid, _rentComission, _rightRow,
          _reqierementLoading, _requerement, _priceInput, _send, _sendLocked);

int MercPrepareWindow::wholePriceWithin(float fairPrice, int least, int most) {
    return std::clamp(roundToInt(fairPrice), least, std::max(least, most));
}

void MercPrepareWindow::whenCreated() {
    MercenaryWindow::whenCreated();
    _cardTemplate->object()->setActive(false);
    instantiate(HeroPortraitStamina::loadTemplate(), _prepareCard)->init(_prepareCard);
    _prepareCard->object()->setActive(false);
    _rightRow->setActive(false);
    _priceInput->setTextWithoutNotify("");
    _priceInput->onValueChanged += bind(this, &MercPrepareWindow::priceChange);
    _sendLocked->onClick += bind(this, [this] { Tooltip::show("mercenaries_rent_lock", _sendLocked); });
    _send->onClick += bind(this, &MercPrepareWindow::send);
    lockSend(true);
}

void MercPrepareWindow::closeImpl() {
    if (_staminaWarning) {
        _staminaWarning->close();
    }
    MercenaryWindow::closeImpl();
}

void MercPrepareWindow::setTimer(double secondsToStop) {
    showEventCountdown(*_guiTimer.operator->(), _timer, secondsToStop);
}

// The candidates

void MercPrepareWindow::showCandidates() {
    SceneUtils::destroyChildren(_heroList, true);
    for (const Ptr<PlayerHero>& hero : availableHeroes) {
        const Ref<HeroPortrait> card = instantiate(_cardTemplate, _heroList);
        card->object()->setActive(true);
        HeroPortraitInitializingExtension::initFromCast(card, hero, HeroPortraitSize::Small);
        instantiate(HeroPortraitStamina::loadTemplate(), card)->init(card);
        card->button()->onClick += bind(this, [this, hero] {
            if (_chosen && _chosen->id == hero->id) {
                deselect();
            } else {
                selectCard(hero);
            }
        });
    }
    markChosen();
}

void MercPrepareWindow::markChosen() {
    for (const Ref<HeroPortrait>& card : _heroList->getComponentsInChildren<HeroPortrait>()) {
        const Ptr<PlayerHero> hero = card->hero.as<PlayerHero>();
        if (const Ref<SceneObject> tick = card->object()->findDescendant("Tick")) {
            tick->setActive(_chosen && hero && hero->id == _chosen->id);
        }
    }
}

void MercPrepareWindow::selectCard(const Ptr<PlayerHero>& hero) {
    _chosen = hero;
    _prepareCard->object()->setActive(true);
    HeroPortraitInitializingExtension::initFromCast(_prepareCard, hero, HeroPortraitSize::Large);
    markChosen();
    checkStaminaExist(hero);
}

void MercPrepareWindow::deselect() {
    _chosen = nullptr;
    _prepareCard->object()->setActive(false);
    _rightRow->setActive(false);
    _priceInput->setTextWithoutNotify("");
    _priceNotValid->setActive(false);
    _reqierementLoading->setActive(false);
    lockSend(true);
    markChosen();
}

void MercPrepareWindow::checkStaminaExist(const Ptr<PlayerHero>& hero) {
    if (hero->stamina >= hero->goHero->MaxStamina) {
        _rightRow->setActive(false);
        _reqierementLoading->setActive(true);
        _priceInput->setTextWithoutNotify("");
        _priceNotValid->setActive(false);
        lockSend(true);
        onGetPrice(hero->id);
    } else {
        onCheckRecoverPrice(hero);
    }
}

void MercPrepareWindow::updModels(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    for (Ptr<PlayerHero>& hero : availableHeroes) {
        if (hero->id == before->id) {
            hero = after;
        }
    }
    deselect();
    showCandidates();
}

// The price

/// The range opens the price field; only a valid price in it opens the send button.
void MercPrepareWindow::setRequerement(const std::string& heroId, const RentPrice& price) {
    if (!_chosen || _chosen->id != heroId) {
        return;
    }
    _minPrice = price.rentMin;
    _maxPrice = price.rentMax;
    _requerement->setText(format("{0} - {1}", price.rentMin, price.rentMax));
    _reqierementLoading->setActive(false);
    _rightRow->setActive(true);
    _priceInput->setText(std::to_string(wholePriceWithin(price.fairPrice, price.rentMin, price.rentMax)));
}

void MercPrepareWindow::priceChange(const std::string& text) {
    const std::optional<int> price = text::tryParseInt(text);
    const bool valid = price && *price >= _minPrice && *price <= _maxPrice;
    _priceNotValid->setActive(!valid);
    _rentComission->object()->setActive(valid);
    _timer->object()->setActive(valid);
    if (valid) {
        const Ptr<MercenaryTemplate> settings = service<IMercenaryLibrary>()->mercTemplate();
        const float commission = (1 - (settings ? settings->reward_coef : 0)) * kPercent;
        _rentComission->setText(format(localization()->localized(_rentComission), roundToInt(commission)));
    }
    lockSend(!valid);
}

void MercPrepareWindow::lockSend(bool locked) {
    _send->object()->setActive(!locked);
    _sendLocked->object()->setActive(locked);
}

bool MercPrepareWindow::sendUnlocked() const {
    return _send->object()->activeSelf();
}

void MercPrepareWindow::send() {
    if (_chosen && sendUnlocked()) {
        onHeroRent(_chosen->id, text::tryParseInt(_priceInput->text()).value_or(0));
    }
}

// Stamina

void MercPrepareWindow::showStaminaWarning(const Ptr<RecompenseHelper>& price) {
    MessageBoxWindow::Params params;
    params.buttonType = MessageBoxWindow::ButtonsType::OkClose;
    params.price = price;
    params.descriptionLocale = "dialog/mercenaries/make_mecenary/stamina_warning";
    params.payButtonLocale = price ? "dialog/hero_info/button/heal" : "dialog/hero_info/button/heal_free";
    params.okButtonLocale = params.payButtonLocale;
    params.singleShow = true;
    const Ptr<PlayerHero> hero = _chosen;
    params.onOK = bind(this, [this, hero] { onStaminaRecover(hero->id); });
    params.onCancel = bind(this, &MercPrepareWindow::deselect);
    _staminaWarning = SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::MercStaminaNotFull, params);
    _prepareCard->object()->setActive(false);
    lockSend(true);
}

} // namespace tw
