/*
 * Draws one card of a pair's possible rewards, either from its data or as an unknown one. init and
 * initDefault each write the chance first, and both fall back on showUnknown for the rest, so a
 * card without a hero name can still show a real chance. The text and colour of the chance come
 * from static functions that need no card.
 */
#include "game/events/pair/views/EventCardProbability.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <cmath>

namespace tw {
namespace {

constexpr float kMediumFrom = 0.15f;
constexpr float kHighFrom = 0.5f;
constexpr int kChanceDigits = 7;
constexpr Color kUnknownFrame = Color::rgb(0x8A8A8A);
constexpr Color kHigh = Color::rgb(0x309A04);
constexpr Color kMedium = Color::rgb(0xFFB70C);

} // namespace

TW_FIELDS(EventCardProbability, _frame, _portrait, _rarity, _cardsNum, _probability);

namespace {

Ptr<Sprite> icon(std::string_view name) {
    return Assets::find<Sprite>(format("{0}#{1}", EventCardProbability::IconsSheet, name));
}

} // namespace

// Seven significant digits, as the chance is a single-precision number (1/3 reads 33.33333), written in the
// language's own percent form as every other percent of the interface.
std::string EventCardProbability::chanceText(float chance) {
    const float percent = chance * 100.0f;
    // Counts the digits before the point, and the decimals get what is left of the seven. For
    // 33.33333 one division gives 2 whole digits and so at most 5 decimals; for 100 it is 3 and 4.
    // The loop's limit keeps the number of decimals from going below zero.
    int wholeDigits = 1;
    for (float rest = std::fabs(percent); rest >= 10.0f && wholeDigits < kChanceDigits; rest /= 10.0f) {
        ++wholeDigits;
    }
    return GUIUtils::formatPercent(percent, 0, kChanceDigits - wholeDigits);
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
    if (data->heroName.empty()) {
        showUnknown();
        return;
    }
    _portrait->setSprite(GUIConstant::getAvatar(data->small_portrait));
    const Ptr<Sprite> rarity = icon(text::toLower(enumName(data->rarity)));
    _rarity->setSprite(rarity);
    // A rarity without a sprite in the sheet hides the mark instead of leaving an empty image.
    _rarity->object()->setActive(rarity != nullptr);
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), data->rarity);
    _frame->setColor(colors ? colors->rarityBackColor : Color::white());
    _cardsNum->setText(std::to_string(data->num));
}

// Leaves the chance alone, as the callers have already set it.
void EventCardProbability::showUnknown() {
    _rarity->setSprite(icon(UnknownIcon));
    _rarity->object()->setActive(true);
    _portrait->setSprite(GUIConstant::getAvatar(MissingAvatar));
    _frame->setColor(kUnknownFrame);
    _cardsNum->setText({});
}

} // namespace tw
