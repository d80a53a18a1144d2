#include "game/events/defenders/DefendersWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/chat/taunts/TauntMessageSubWindow.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/pvp/Defenders.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

#include <cmath>

namespace tw {

TW_FIELDS(DefendersWindow, troopsList, _emptyTeam, _cardTemplate, teamWeightText, tournamentRateText, pvpShipRateText,
          clanWarsRateText, prepareDefendersButton, messageSubWindowButton);

namespace {

constexpr char kWeightCount[] = "weight";

void showRate(const Ref<GUILocalized>& texts, const Ref<Text>& label, const Ptr<Defenders::Stats::Rate>& rate) {
    texts->translate(label);
    label->setText(format(label->text(), rate ? rate->battles : 0, rate ? rate->victory : 0));
}

} // namespace

double DefendersWindow::partyWeight(const List<Ptr<PlayerHero>>& heroes) {
    double weight = 0;
    for (const Ptr<PlayerHero>& hero : heroes) {
        weight += hero && hero->goHero ? double(hero->goHero->Weight) : 0;
    }
    return weight;
}

void DefendersWindow::whenCreated() {
    GUIDialog::whenCreated();
    _cardTemplate->setActive(false);
    _closeButton->onClick.clear();
    _closeButton->onClick += bind(this, [this] { onCloseButton(); });
    prepareDefendersButton->onClick += bind(this, [this] { onPrepare(); });
    messageSubWindowButton->onClick += bind(this, &DefendersWindow::showMessageSubWindow);
}

void DefendersWindow::updateContent(const Ptr<Defenders>& defenders, bool teamUpdated) {
    showRate(localization(), tournamentRateText, defenders->stats->tour);
    showRate(localization(), pvpShipRateText, defenders->stats->pvp_ships);
    showRate(localization(), clanWarsRateText, defenders->stats->clan_wars);
    const List<Ptr<PlayerHero>>& team = defenders->team;
    troopsList->object()->setActive(!team.empty());
    _emptyTeam->setActive(team.empty());
    if (team.empty()) {
        showWeight(0);
        return;
    }
    if (!teamUpdated) {
        return;
    }
    for (const Ref<SceneObject>& card : std::exchange(_cards, {})) {
        card->destroy();
    }
    for (const Ptr<PlayerHero>& hero : team) {
        const Ref<SceneObject> card = instantiate(*_cardTemplate, troopsList->object());
        card->setActive(true);
        HeroPortraitInitializingExtension::initFromCast(card->getComponent<HeroPortrait>(), hero,
                                                        HeroPortraitSize::Medium);
        _cards.push_back(card);
    }
    // The weight counts up from nothing, as the new team takes its place.
    showWeight(0);
    const auto write = bind(this, [this](float value) { showWeight(std::int64_t(std::nearbyint(value))); });
    Tweens::value(teamWeightText->object(), 0, static_cast<float>(partyWeight(team)), write,
                  {.name = kWeightCount, .time = GUIConstant::animationDuration(1), .ignoreTimeScale = true});
}

void DefendersWindow::showWeight(std::int64_t weight) {
    localization()->translate(teamWeightText);
    teamWeightText->setText(format(teamWeightText->text(), GUIUtils::formatNumber(weight)));
}

void DefendersWindow::showMessageSubWindow() {
    if (!_messageSubWindow) {
        _messageSubWindow = guiLoader->loadPanel<TauntMessageSubWindow>(object());
        _messageSubWindow->initDefenders();
        _messageSubWindow->onHide += bind(this, [this] { toggleSubWindow(false); });
    }
    toggleSubWindow(true);
}

void DefendersWindow::toggleSubWindow(bool show) {
    _messageSubWindow->object()->setActive(show);
    messageSubWindowButton->object()->setActive(!show);
}

} // namespace tw
