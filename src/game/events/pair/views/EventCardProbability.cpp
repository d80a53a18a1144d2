#include "game/events/pair/views/EventCardProbability.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

#include <iomanip>
#include <sstream>

namespace tw {
namespace {

constexpr float kMediumFrom = 0.15f;
constexpr float kHighFrom = 0.5f;
constexpr int kChanceDigits = 7;
constexpr Color kUnknownFrame = Color::rgb(0x8A8A8A);
constexpr Color kHigh = Color::rgb(0x309A04);
constexpr Color kMedium = Color::rgb(0xFFB70C);

} // namespace

TW_FIELDS(EventCardProbability, _frame, _portrait, _cardsNum, _probability);

std::string EventCardProbability::chanceText(float chance) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(kChanceDigits) << chance * 100.0f << '%';
    return out.str();
}

Color EventCardProbability::chanceColor(float chance) {
    if (chance >= kHighFrom) {
        return kHigh;
    }
    return chance >= kMediumFrom ? kMedium : Color::white();
}

void EventCardProbability::initDefault() {
    _probability->setText("?");
    _probability->setColor(Color::white());
    showUnknown();
}

void EventCardProbability::init(const Ptr<EventCardProbabilityData>& data) {
    _probability->setText(chanceText(data->prob));
    _probability->setColor(chanceColor(data->prob));
    const Ptr<GOHeroTemplate> hero =
        data->heroName.empty() ? nullptr : service<IHeroesLibrary>()->heroById(data->heroName);
    if (!hero) {
        showUnknown();
        return;
    }
    _portrait->object()->setActive(true);
    HeroPortraitInitializingExtension::initFrom(_portrait, hero);
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), data->rarity);
    _frame->setColor(colors ? colors->rarityBackColor : Color::white());
    _cardsNum->setText("x" + std::to_string(data->num));
}

void EventCardProbability::showUnknown() {
    _portrait->object()->setActive(false);
    _frame->setColor(kUnknownFrame);
    _cardsNum->setText({});
}

} // namespace tw
