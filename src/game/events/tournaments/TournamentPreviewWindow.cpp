#include "game/events/tournaments/TournamentPreviewWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/parsers/TournamentRewards.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(TournamentPreviewWindow, _title, _description, _weightText, _playerWeight, _timer, _rewardsTitle, _placeText,
          _rewardPanel, _enterButton, _enterWaiting, _claimButton, _preliminaryEndButton, _disabledButton,
          _tooltipButton, _playerWeightButton);

namespace {

constexpr char TournamentInfoTooltip[] = "tournament_info";
constexpr char CollectionPowerTooltip[] = "collection_power";

/// "min - max", or "min+" without an upper bound; empty without a requirement.
std::string weightText(const TournamentTemplate& tournament) {
    if (tournament.requirements.empty()) {
        return {};
    }
    const auto [low, high] = RequirementsHelper::totalHeroWeight(tournament.requirements);
    if (high != 0) {
        return format("{0} - {1}", GUIUtils::formatNumber(low), GUIUtils::formatNumber(high));
    }
    return format("{0}+", GUIUtils::formatNumber(low));
}

} // namespace

void TournamentPreviewWindow::whenCreated() {
    GUIDialog::whenCreated();
    _enterButton->onClickedCheckSuccess = bind(this, &TournamentPreviewWindow::enterClicked);
    _claimButton->onClick += bind(this, [this] { onClaim(_id); });
    _enterWaiting->setActive(false);
    _tooltipButton->onClick += bind(this, [this] {
        Tooltip::show(Tooltip::Settings(_tooltipButton, TournamentInfoTooltip, {}, {_weightText->text()}),
                      _tooltipButton);
    });
    _playerWeightButton->onClick += bind(this, [this] { Tooltip::show(CollectionPowerTooltip, _playerWeight); });
}

void TournamentPreviewWindow::unbindAll(const Object* owner) {
    onEnter.removeAll(owner);
    onClaim.removeAll(owner);
}

void TournamentPreviewWindow::update(const Ptr<TournamentWrapper>& wrapper) {
    _id = wrapper->id;
    const TournamentTemplate& tournament = *wrapper->template_;
    const Ptr<ILocalization> localization = service<ILocalization>();
    _title->setText(localization->localizedOrKey(tournament.title_loc));
    _description->setText(localization->localizedOrKey(tournament.description_loc));
    _weightText->setText(weightText(tournament));

    const TournamentStatus status = wrapper->status;
    const bool finished = status == TournamentStatus::Finished;
    _claimButton->object()->setActive(finished);
    _enterButton->object()->setActive(status == TournamentStatus::Available);
    _preliminaryEndButton->setActive(status == TournamentStatus::PreliminaryEnd);
    _disabledButton->setActive(status == TournamentStatus::Disabled);
    if (status == TournamentStatus::Available) {
        _enterButton->setRequired(tournament.join_price);
    }

    const bool running = status == TournamentStatus::Available || status == TournamentStatus::Active ||
                         status == TournamentStatus::PreliminaryEnd;
    _timer->object()->setActive(running);
    if (running) {
        _timer->showEnding(wrapper->timeEnd(), tournament.duration);
    }
    _placeText->object()->setActive(finished);
    if (finished) {
        updateFinishedRewards(wrapper);
    } else {
        updateAvailableRewards(wrapper);
    }
}

void TournamentPreviewWindow::updateFinishedRewards(const Ptr<TournamentWrapper>& wrapper) {
    const Ptr<GOTournamentReward>& entry = wrapper->data->rewards;
    localization()->translate("finished", _rewardsTitle);
    if (!entry) {
        setLoadingActive(true);
        return;
    }
    setLoadingActive(false);
    _rewardPanel->setRewards(entry->rewards ? entry->rewards : make<RecompenseHelper>());
    localization()->translate(_placeText);
    _placeText->setText(format(_placeText->text(), PositionFormatter::FormatPosition(entry->place)));
}

void TournamentPreviewWindow::updateAvailableRewards(const Ptr<TournamentWrapper>& wrapper) {
    localization()->translate("first", _rewardsTitle);
    const Ptr<GOTournamentAvalible>& entry = wrapper->data->available;
    const Ptr<RecompenseHelper>* first = entry && entry->rewards ? entry->rewards->parsed.find(1) : nullptr;
    _rewardPanel->setRewards(first ? *first : make<RecompenseHelper>());
}

void TournamentPreviewWindow::updateCollectionWeight(int weight) {
    _playerWeight->setText(GUIUtils::formatNumber(weight));
}

void TournamentPreviewWindow::enterClicked() {
    if (_waiting) {
        return;
    }
    setEnterWaiting(true);
    onEnter(_id);
}

void TournamentPreviewWindow::setEnterWaiting(bool waiting) {
    _waiting = waiting;
    _enterButton->button()->setInteractable(!waiting);
    _enterWaiting->setActive(waiting);
}

Vec3 TournamentPreviewWindow::claimButtonPosition() const {
    return _claimButton->rectTransform()->position();
}

} // namespace tw
