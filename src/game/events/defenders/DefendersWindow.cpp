/*
 * Shows the defence team's cards, its total weight and its record of battles and victories. The
 * window wires its buttons and card list when created; after that updateContent brings the data
 * in, with the records written each time and the cards and weight only for a changed team. Cards
 * go by way of the list model _team, which the list answers through fillCard for a card set anew
 * and turnCard for one replaced. Closing and preparing are only announced as events, for the owner
 * to act on.
 */
#include "game/events/defenders/DefendersWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/chat/taunts/TauntMessageSubWindow.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/pvp/Defenders.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitInfoMenu.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

#include <cmath>

namespace tw {

TW_FIELDS(DefendersWindow, troopsList, _emptyTeam, teamWeightText, tournamentRateText, pvpShipRateText,
          clanWarsRateText, prepareDefendersButton, messageSubWindowButton);

namespace {

using Hero = Ptr<PlayerHero>;

constexpr char kPortraitGroup[] = "HeroPortraitGroup";
constexpr float kReplaceSpeed = 0.6f;

void showRate(const Ref<GUILocalized>& texts, const Ref<Text>& label, const Ptr<Defenders::Stats::Rate>& rate) {
    // The translation puts the pattern back before the numbers go in; otherwise a second update
    // would format a text that already holds numbers. With the pattern "{0} / {1}", 12 battles and
    // 5 victories give "12 / 5". A missing rate shows zeros.
    texts->translate(label);
    label->setText(format(label->text(), rate ? rate->battles : 0, rate ? rate->victory : 0));
}

} // namespace

double DefendersWindow::partyWeight(const List<Ptr<PlayerHero>>& heroes) {
    double weight = 0;
    for (const Ptr<PlayerHero>& hero : heroes) {
        // A null hero or one without goHero counts as nothing: weights of 120, none and 80 give
        // 200.
        weight += hero && hero->goHero ? double(hero->goHero->Weight) : 0;
    }
    return weight;
}

void DefendersWindow::whenCreated() {
    GUIDialog::whenCreated();
    // Earlier click handlers are dropped after the base class has run, so that a click only raises
    // the event.
    _closeButton->onClick.clear();
    _closeButton->onClick += bind(this, [this] { onCloseButton(); });
    prepareDefendersButton->onClick.clear();
    prepareDefendersButton->onClick += bind(this, [this] { onPrepare(); });
    messageSubWindowButton->onClick += bind(this, &DefendersWindow::showMessageSubWindow);
    // Read once here, so a tutorial that finishes while the window exists doesn't change how its
    // cards are filled.
    _isTutorialFinished = service<IGameModel>()->getGlobalFlag(GlobalFlags::tutorial_finished);
    _team = make<ItemsListViewEventModel<Hero>>();
    // Both handlers are in place before the model is set, so the list has them from its first
    // filling.
    troopsList->onSetData = bind(this, &DefendersWindow::fillCard);
    troopsList->onResetData = bind(this, &DefendersWindow::turnCard);
    troopsList->setViewModel(_team);
}

void DefendersWindow::updateContent(const Ptr<Defenders>& defenders, bool teamUpdated) {
    showRate(localization(), tournamentRateText, defenders->stats->tour);
    showRate(localization(), pvpShipRateText, defenders->stats->pvp_ships);
    showRate(localization(), clanWarsRateText, defenders->stats->clan_wars);
    const List<Hero>& team = defenders->team;
    // An empty team says so and weighs nothing, rather than keeping an old weight under no cards.
    _emptyTeam->setActive(team.empty());
    // The list is hidden but _team keeps its heroes, so a later team of the same size takes over
    // from those cards one by one.
    if (team.empty()) {
        troopsList->object()->setActive(false);
        showWeight(0);
        return;
    }
    // Stopping here keeps the cards from turning and the weight from counting again when only
    // records or hero data have changed.
    if (!teamUpdated) {
        return;
    }
    troopsList->object()->setActive(true);
    if (const Ref<AnimatorController> animators = getComponent<AnimatorController>()) {
        animators->removeGroup(kPortraitGroup);
    }
    showTeam(team);
    countWeight(team);
}

/// A card that stays keeps its place and turns over to the hero who takes it.
void DefendersWindow::showTeam(const List<Hero>& team) {
    const List<Hero> shown = _team->current();
    // The first team, or one of another size, is set as a whole. With the same size each place is
    // replaced by itself: from A, B, C to A, D, C, turnCard fills A and C again and turns only B
    // to D. The old team is held as a copy because the loop changes the model.
    if (shown.empty() || shown.count() != team.count()) {
        _team->replace(team);
        _team->refresh(false);
        return;
    }
    for (int place = 0; place < shown.count(); ++place) {
        _team->replace(shown[place], team[place]);
    }
}

/// The weight counts up from nothing, as the new team takes its place. A count starts its target, so the text is put
/// back as it was.
void DefendersWindow::countWeight(const List<Hero>& team) {
    const Ref<SceneObject> text = teamWeightText->object();
    const bool shown = text->activeSelf();
    // A count still running would go on writing its own values to the same text, so it is stopped
    // before the weight is set to 0.
    _guiAnimation->stopAnimationRecursive(text);
    showWeight(0);
    const auto counting = make<NumberAdditionSettings>();
    counting->target = text;
    counting->to = static_cast<float>(partyWeight(team));
    counting->time = GUIConstant::animationDuration(1);
    // The steps come as fractions and are shown as the nearest whole number, such as 150 for
    // 149.6.
    counting->onChange = bind(this, [this](float value) { showWeight(std::int64_t(std::nearbyint(value))); });
    _guiAnimation->changeNumber(counting);
    text->setActive(shown);
}

void DefendersWindow::fillCard(const Payload& hero, const Ref<SceneObject>& item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    item->setActive(true);
    HeroPortraitInitializingExtension::initFromCast(card, hero.object<PlayerHero>(), HeroPortraitSize::Medium);
    // During the tutorial a card can't be pressed and gets no info menu. Afterwards one menu,
    // loaded with the first card, is shared by the others.
    if (!_isTutorialFinished) {
        card->setInteractable(false);
        return;
    }
    if (!_heroInfoMenu) {
        _heroInfoMenu = HeroPortraitInfoMenu::load(card);
    }
    HeroPortraitInfoMenu::append(card, _heroInfoMenu);
}

/// A hero who keeps its place is shown anew without turning its card.
void DefendersWindow::turnCard(const Payload& before, const Payload& after, const Ref<SceneObject>& item) {
    const Hero leaving = before.object<PlayerHero>();
    const Hero coming = after.object<PlayerHero>();
    // The ids are compared and not the pointers, so a new record of the same hero still counts as
    // staying.
    if (leaving && coming && leaving->id == coming->id) {
        fillCard(after, item);
        return;
    }
    HeroPortraitAnimationExtension::animateReplaced(item->getComponent<HeroPortrait>(), leaving, coming, true, true,
                                                    false, kReplaceSpeed);
}

void DefendersWindow::showWeight(std::int64_t weight) {
    // As in showRate, the pattern must be restored first, since this runs at each step of the
    // count.
    localization()->translate(teamWeightText);
    teamWeightText->setText(format(teamWeightText->text(), GUIUtils::formatNumber(weight)));
}

void DefendersWindow::showMessageSubWindow() {
    // The picker is loaded at its first opening and then kept, so its onHide handler is added just
    // once.
    if (!_messageSubWindow) {
        _messageSubWindow = guiLoader->loadPanel<TauntMessageSubWindow>(object());
        _messageSubWindow->initDefenders();
        _messageSubWindow->onHide += bind(this, [this] { toggleSubWindow(_messageSubWindow, false); });
    }
    toggleSubWindow(_messageSubWindow, true);
}

void DefendersWindow::toggleSubWindow(const Ref<TauntMessageSubWindow>& subWindow, bool show) {
    subWindow->object()->setActive(show);
    messageSubWindowButton->object()->setActive(!show);
    // Without a top bar in the scene only the picker and its button change places.
    if (const Ref<StatsPanel> topBar = SceneObjects::StatsPanel::instance()) {
        topBar->setCurrencyVisible(!show);
    }
    TryReady();
}

} // namespace tw
