#include "game/events/defenders/PrepareDefendersWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"

#include <cmath>

namespace tw {
namespace {

constexpr char kFullTooltip[] = "defenders_full";
constexpr Vec3 kFullShake{15, 0, 0};
constexpr float kFullShakeSeconds = 0.5f;
constexpr float kWeightCountSeconds = 0.5f;
constexpr char kWeightCount[] = "weight";

} // namespace

TW_FIELDS(PrepareDefendersWindow, teamList, inventoryList, _cardTemplate, payButton, payButtonContent,
          noChangesButtonContent, oldWeight, newWeight, weightArrow);

void PrepareDefendersWindow::whenCreated() {
    GUIDialog::whenCreated();
    _cardTemplate->setActive(false);
    payButton->onClickedCheckSuccess = bind(this, [this] { onChangeTeam(); });
}

void PrepareDefendersWindow::showHeroes(const List<Ptr<PlayerHero>>& team, const List<Ptr<PlayerHero>>& inventory) {
    _team = team;
    _inventory = inventory;
    fillCards(teamList, team, true);
    fillCards(inventoryList, inventory, false);
}

void PrepareDefendersWindow::fillCards(const Ref<RectTransform>& list, const List<Ptr<PlayerHero>>& heroes,
                                       bool inTeam) {
    for (const Ref<SceneObject>& card : list->object()->children()) {
        card->setActive(false);
        card->destroy();
    }
    for (const Ptr<PlayerHero>& hero : heroes) {
        const Ref<SceneObject> card = instantiate(*_cardTemplate, list->object());
        card->setActive(true);
        const Ref<HeroPortrait> portrait = card->getComponentInChildren<HeroPortrait>();
        HeroPortraitInitializingExtension::initFromCast(portrait, hero, HeroPortraitSize::Small);
        // A hero who is in the team is marked among the others.
        const bool chosen = !inTeam && _team.any([&](const Ptr<PlayerHero>& member) { return member->id == hero->id; });
        if (const Ref<SceneObject> mark = card->findDescendant("_chosen")) {
            mark->setActive(chosen);
        }
        // The card's own button takes the taps: one puts the hero in or out, two open its screen.
        portrait->button()->onClickSingle +=
            bind(this, [this, hero, inTeam, card] { heroClicked(hero, inTeam, card); });
        portrait->button()->onClickDouble += bind(this, [this, hero, inTeam] { handleDoubleClick(hero, inTeam); });
    }
}

void PrepareDefendersWindow::heroClicked(const Ptr<PlayerHero>& hero, bool inTeam, const Ref<SceneObject>& card) {
    const bool chosen = _team.any([&](const Ptr<PlayerHero>& member) { return member->id == hero->id; });
    if (inTeam || chosen) {
        onHeroRemove(hero->id);
    } else if (_team.size() < std::size_t(TeamSize)) {
        onHeroesSwap({}, hero->id);
    } else {
        // The team stays as it is: it shakes, and the tooltip says how to make room.
        Tweens::shakePosition(teamList->object(), kFullShake, {.time = kFullShakeSeconds, .ignoreTimeScale = true});
        Tooltip::show(kFullTooltip, card);
    }
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::PortraitInteract, ItemsListView::ClickType::Click);
}

void PrepareDefendersWindow::handleDoubleClick(const Ptr<PlayerHero>& hero, bool inTeam) {
    HeroInfoScreen::onHeroInfo(inTeam ? _team : _inventory, hero);
}

void PrepareDefendersWindow::setAcceptButtonState(const Ptr<RecompenseHelper>& price, bool changeAvalible,
                                                  bool isChanged) {
    const bool withPrice = isChanged && !RecompenseHelperInfo::getInfo(price).isEmpty;
    payButtonContent->setActive(withPrice);
    noChangesButtonContent->setActive(!withPrice);
    payButton->setRequired(withPrice ? price : make<RecompenseHelper>());
    payButton->object()
        ->findDescendant("BackgroundImage")
        ->getComponent<Image>()
        ->setSprite(changeAvalible ? GUIConstant::ButtonAction() : GUIConstant::ButtonLocked());
}

void PrepareDefendersWindow::setNextWeight(int startWeight, int nextWeight, bool isTeamChanged, bool instant) {
    oldWeight->setText(GUIUtils::formatNumber(startWeight));
    Tweens::stop(newWeight->object(), kWeightCount);
    if (!isTeamChanged) {
        newWeight->object()->setActive(false);
        weightArrow->setActive(false);
        return;
    }
    if (!newWeight->object()->activeSelf()) {
        newWeight->setText(oldWeight->text());
    }
    newWeight->object()->setActive(true);
    weightArrow->setActive(true);
    const std::size_t colour = nextWeight > startWeight ? 0 : (nextWeight == startWeight ? 1 : 2);
    newWeight->setColor(GUIConstant::DifficultyColors[colour]);
    if (instant) {
        newWeight->setText(GUIUtils::formatNumber(nextWeight));
        return;
    }
    const auto write = bind(
        this, [this](float value) { newWeight->setText(GUIUtils::formatNumber(std::int64_t(std::nearbyint(value)))); });
    Tweens::value(newWeight->object(), float(startWeight), float(nextWeight), write,
                  {.name = kWeightCount, .time = kWeightCountSeconds, .ignoreTimeScale = true});
}

Ref<SceneObject> PrepareDefendersWindow::toolTipButton() const {
    return payButton->object();
}

} // namespace tw
