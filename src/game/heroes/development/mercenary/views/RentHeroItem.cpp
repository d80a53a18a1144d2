#include "game/heroes/development/mercenary/views/RentHeroItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {

TW_FIELDS(RentHeroItem, _priceInput, _range, _fights, _priceNotValid, _card);

void RentHeroItem::whenCreated() {
    // Only a price that the keyboard finished counts: one typed and left, or cancelled, stays unsent. Return and Enter
    // finish the keyboard, so its end of editing is the one moment to look at the price, not every frame.
    _priceInput->onEndEdit += bind(this, [this](const std::string&) {
        const Ptr<OnScreenKeyboard>& keyboard = _priceInput->keyboard();
        if (!keyboard || keyboard->status() == KeyboardStatus::Done) {
            commitPrice();
        }
    });
}

void RentHeroItem::Init(const Ptr<RentHeroGO>& data) {
    setData(data);
    HeroPortraitInitializingExtension::initFromCast(_card, data->hero, HeroPortraitSize::Small);
    _card->setInteractable(false);
    _priceInput->setTextWithoutNotify(std::to_string(roundToInt(data->currentPrice)));
    _range->setText(format("{0} - {1}", roundToInt(data->minPrice), roundToInt(data->maxPrice)));
    _fights->setText(format("({0}/{1})", data->currentFight, data->maxFight));
    _priceNotValid->setActive(false);
}

void RentHeroItem::commitPrice() {
    const Ptr<RentHeroGO>& data = Data();
    if (!data || _priceInput->text().empty()) {
        return;
    }
    const int price = text::tryParseInt(_priceInput->text()).value_or(0);
    const bool inRange = price >= data->minPrice && price <= data->maxPrice;
    if (inRange && price != roundToInt(data->currentPrice)) {
        _onPriceChange.callIfSet(data->hero->id, price);
        data->currentPrice = static_cast<float>(price);
    }
    _priceNotValid->setActive(!inRange);
}

} // namespace tw
