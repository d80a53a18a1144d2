#include "game/events/pair/views/EventHeroTaskWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/server/IServerTime.h"

#include <cmath>

namespace tw {
namespace {

constexpr char kUnknownCard[] = "Unknown";
constexpr char kRarityBacks[] = "RarityBack";
constexpr char kRunState[] = "run";
constexpr char kExpireState[] = "expire";
constexpr char kProgressText[] = "dialog/coupling/progress";
constexpr char kReturningText[] = "dialog/coupling/returning";
constexpr char kSkipCaption[] = "dialog/coupling/button/skip";
constexpr char kBackground[] = "Events/VD/Task_back";

} // namespace

TW_FIELDS(EventHeroTaskWindow, _name, _headBackImg, _backgroundImage, _timerRow, _timer, _frame, _heroes, _emptySlots,
          _unknownCardGO, _unknownCardImg, _reward, _rewardImgs, _prepareButton, _claimButton, _continueButton,
          _progressGroup, _progressSlider, _progressText, _skipProgressButton, _failGO);

void EventHeroTaskWindow::whenCreated() {
    GUIDialog::whenCreated();
    _prepareButton->onClick.clear();
    _prepareButton->onClick += bind(this, [this] { onPrepareClick(); });
    _skipProgressButton->onClickedCheckSuccess = bind(this, &EventHeroTaskWindow::askSkip);
    _claimButton->onClick += bind(this, [this] {
        // One claim at a time: a quick second tap would claim cards already paid, and be refused over them.
        _claimButton->setInteractable(false);
        onClaimClick();
    });
    _continueButton->onClick += bind(this, [this] {
        onClaimClick();
        close();
    });
    _unknownCardImg->setSprite(GUIUtils::getBundledSprite(HeroPortrait::SpritesFolder, kUnknownCard));
    // Without the event's picture the kit's own frame stays: the window is still whole.
    if (const Ptr<Sprite> background = service<IResourceManager>()->getResource<Sprite>(kBackground)) {
        _backgroundImage->setSprite(background);
    }
}

void EventHeroTaskWindow::setTimer(double secondsToStop) {
    const Ptr<IGUITimer> timer = service<IGUITimer>();
    timer->tryRemoveTimer(_timer);
    _timerRow->setActive(secondsToStop > 0);
    if (secondsToStop > 0) {
        const auto seconds = static_cast<std::int64_t>(std::ceil(secondsToStop));
        timer->createUpdateTimer(
            GUITimerSettings::fromDuration(_timer, seconds).apply(&TimeFormatter::formatTimeShortTimer));
    }
}

void EventHeroTaskWindow::defaultState() {
    showTitle(kRunState, GUIConstant::ColorTitleInLove);
    showHeroes({}, {});
    _unknownCardGO->setActive(true);
    _reward->setActive(false);
    showOnly(Shown::Prepare);
    _frame->setColor(Color::white());
}

void EventHeroTaskWindow::inProgressState(const std::string& hero_1, const std::string& hero_2, std::int64_t endingAt,
                                          std::int64_t duration, float skipCost) {
    showTitle(kRunState, GUIConstant::ColorTitleInLove);
    showHeroes(hero_1, hero_2);
    _unknownCardGO->setActive(true);
    _reward->setActive(false);
    showOnly(Shown::Progress);
    _frame->setColor(Color::white());
    _skipProgressButton->object()->setActive(true);
    _skipProgressButton->button()->setInteractable(true);

    const Ptr<IGUITimer> timer = service<IGUITimer>();
    timer->tryRemoveTimer(_progressText);
    const auto describe = [this, endingAt, duration, skipCost](TimeSpan left) {
        return progressText(endingAt, duration, skipCost, left);
    };
    // A pair whose time is already up completes at once, and so is shown coming back.
    timer->createUpdateTimer(GUITimerSettings::fromStop(_progressText, endingAt)
                                 .apply(bind(this, describe), bind(this, &EventHeroTaskWindow::showReturning)));
}

// The server draws the cards when the client asks at the end of the pair's time, so the pair stays in the window
// until its answer: with nothing left to call back, and no way yet to send another.
void EventHeroTaskWindow::showReturning() {
    _progressSlider->setNormalizedValue(1);
    _skipProgressButton->object()->setActive(false);
    _progressText->setText(service<ILocalization>()->localizedOrKey(kReturningText));
}

std::string EventHeroTaskWindow::progressText(std::int64_t, std::int64_t duration, float skipCost, TimeSpan left) {
    const double remaining = std::max(0.0, left.totalSeconds());
    const double total = duration > 0 ? static_cast<double>(duration) : 1.0;
    _progressSlider->setNormalizedValue(static_cast<float>(std::clamp(1.0 - remaining / total, 0.0, 1.0)));
    // The seconds begun, as the server counts them from its whole-second clock: the price shown is never below the
    // one it takes.
    updateSkipProgressPrice(Recompense::premium, skipCost, static_cast<int>(std::ceil(remaining)));
    return format(service<ILocalization>()->localizedOrKey(kProgressText), TimeFormatter::formatTimeLong(left));
}

void EventHeroTaskWindow::completeState(const std::string& hero_1, const std::string& hero_2,
                                        const std::string& rarity) {
    showTitle(kRunState, GUIConstant::ColorAction());
    showHeroes(hero_1, hero_2);
    _unknownCardGO->setActive(false);
    _reward->setActive(true);
    // The card backs sit in a row of fixed cells in the template, so there is no grid to resize for them.
    const Ptr<Sprite> back = GUIUtils::getBundledSprite(kRarityBacks, rarity);
    for (const Ref<Image>& card : _rewardImgs) {
        card->setSprite(back);
    }
    showOnly(Shown::Claim);
    allowClaim();
    _frame->setColor(GUIConstant::ColorAction());
}

void EventHeroTaskWindow::allowClaim() {
    _claimButton->setInteractable(true);
}

void EventHeroTaskWindow::completeStateWithoutReward() {
    // The plate keeps the colour of the state before.
    showTitle(kExpireState, std::nullopt);
    showHeroes({}, {});
    _unknownCardGO->setActive(true);
    _reward->setActive(false);
    showOnly(Shown::Continue);
    service<IGUITimer>()->tryRemoveTimer(_timer);
    _timerRow->setActive(false);
    _frame->setColor(GUIConstant::ColorWarning());
}

void showSkipPrice(PayElement& button, Recompense kind, float secondsCost, int secondsToEnd) {
    if (kind == Recompense::none || !button.object()->activeInHierarchy()) {
        return;
    }
    // In single precision, as the cost arrives: 7200 s at 0.05 is 360, not 360.000005.
    const float price = std::ceil(static_cast<float>(secondsToEnd) * secondsCost);
    const auto required = make<RecompenseHelper>();
    required->byType(kind, std::max(static_cast<int>(price), 1));
    button.setRequired(required);
}

void EventHeroTaskWindow::updateSkipProgressPrice(Recompense kind, float secondsCost, int secondsToEnd) {
    showSkipPrice(*_skipProgressButton, kind, secondsCost, secondsToEnd);
}

void EventHeroTaskWindow::showOnly(Shown shown) {
    _prepareButton->object()->setActive(shown == Shown::Prepare);
    _progressGroup->setActive(shown == Shown::Progress);
    _claimButton->object()->setActive(shown == Shown::Claim);
    _continueButton->object()->setActive(shown == Shown::Continue);
    _failGO->setActive(shown == Shown::Continue);
    if (shown != Shown::Progress) {
        service<IGUITimer>()->tryRemoveTimer(_progressText);
    }
}

// The slots are the roster's own portrait over an empty inset, not the slot widget of the bot's team: the portrait
// brings the rarity frame and the tint, and the inset the empty look, so the slot widget keeps only the bot's calls.
void EventHeroTaskWindow::showHeroes(const std::string& hero_1, const std::string& hero_2) {
    const std::string ids[] = {hero_1, hero_2};
    const Ptr<IHeroesLibrary> library = service<IHeroesLibrary>();
    for (std::size_t slot = 0; slot < _heroes.size() && slot < std::size(ids); ++slot) {
        const Ptr<GOHeroTemplate> hero = ids[slot].empty() ? nullptr : library->heroById(ids[slot]);
        _heroes[slot]->object()->setActive(hero != nullptr);
        if (slot < _emptySlots.size()) {
            _emptySlots[slot]->setActive(hero == nullptr);
        }
        // A hero of the pair shows only its face, in the event's warm tint: its level and power are not the point.
        if (hero) {
            HeroPortraitInitializingExtension::initFrom(_heroes[slot], hero);
            _heroes[slot]->toggleAllStats(false);
            _heroes[slot]->setMaterial(hero->rarity);
            _heroes[slot]->colorize(GUIConstant::ColorInLove(), InLoveTint);
        }
    }
}

void EventHeroTaskWindow::showTitle(const std::string& state, std::optional<Color> plate) {
    localization()->translate(state, _name);
    if (_headBackImg && _name) {
        GUIUtils::updateTitleSize(_headBackImg->rectTransform(), _name);
    }
    if (plate) {
        GUIUtils::updateTitleColor(_headBackImg, *plate);
    }
}

// The button stays dead while the warning is open, so that a second tap cannot ask twice. The question pays with the
// price as it stood at the tap: the button under it counts down on, and the server takes the price at its own later
// time, which is never more.
void EventHeroTaskWindow::askSkip() {
    _skipProgressButton->button()->setInteractable(false);
    SimpleWarningWindow::Params params;
    params.descriptionLocale = SkipWarning;
    params.buttonType = MessageBoxWindow::ButtonsType::OkCancel;
    params.price = _skipProgressButton->required();
    params.payButtonLocale = kSkipCaption;
    params.onCancel = bind(this, [this] { _skipProgressButton->button()->setInteractable(true); });
    if (!SimpleWarningWindow::show(params, bind(this, [this] { onSkipProgress(); }))) {
        _skipProgressButton->button()->setInteractable(true);
    }
}

} // namespace tw
