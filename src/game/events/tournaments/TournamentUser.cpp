#include "game/events/tournaments/TournamentUser.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(TournamentUser, _background, _placeImage, _placeText, _upArrow, _downArrow, _profile, _attackButton,
          _inBattle, _rewardPanel, _tauntPlace);

void TournamentUser::whenCreated() {
    GUIView::whenCreated();
    // A place's heroes come before its goods.
    _rewardPanel->setFirst(Recompense::hero_exp);
    _attackButton->onClick += bind(this, [this] {
        if (_data) {
            onAttack.callIfSet(_data->userId);
        }
    });
}

void TournamentUser::update(const Ptr<UserWrapper>& data, const std::string& activityId) {
    _data = data;
    object()->setName("User_" + data->userId);
    if (!_messenger) {
        _messenger = TauntMessenger::append(_profile->avatar->object(), MessageSource::Tournament, data->userId);
    } else {
        _messenger->changeSourceId(data->userId);
    }
    _background->setColor(data->isSelf ? GUIConstant::ColorAction() : GUIConstant::ColorInfo());
    _placeImage->setColor(data->isSelf ? GUIConstant::ColorAction()
                                       : GUIConstant::settings()->listColors.PlaceBackOther);
    ProfileViewExtension::update(_profile, data->userId, activityId);
    _placeText->setText(PositionFormatter::FormatPosition(data->place()));
    _downArrow->setActive(data->placeChanged == 1);
    _upArrow->setActive(data->placeChanged == -1);
    _rewardPanel->setRewards(data->reward ? BonusesHelper::withBonuses(data->reward, false) : make<RecompenseHelper>());
    changeVisibleInfo(_tab);
}

// The tab and the row's data both decide what shows; both are kept here and combined at once, which is what two holders
// of one switch would come to.
void TournamentUser::changeVisibleInfo(Tab tab) {
    _tab = tab;
    const bool players = tab == Tab::Players;
    const bool attackable = _data && _data->isAttackable;
    _attackButton->object()->setActive(players && attackable);
    _inBattle->setActive(players && !attackable && _data && _data->user && _data->user->inBattle());
    _profile->object()->setActive(players);
    _rewardPanel->object()->setActive(tab == Tab::Rewards);
}

bool TournamentUser::rightPartFree() const {
    return _profile->object()->activeInHierarchy() && !_attackButton->object()->activeSelf() &&
           !_inBattle->activeSelf();
}

// Beside the picture a bubble would lie over the names of the rows above or below, and over its own captain's lines
// it would hide who speaks: it stands in the right part of its own row, or of a neighbour's while its own shows the
// attack there, the row above first, since the one below the attack is the player's own. With no free right part
// near, it keeps its place beside the picture.
Ref<RectTransform> TournamentUser::bubblePlace() const {
    if (rightPartFree()) {
        return _tauntPlace;
    }
    const Ref<SceneObject> list = object()->parent();
    if (!list) {
        return nullptr;
    }
    const List<Ref<SceneObject>> rows = list->children().filter(
        [](const Ref<SceneObject>& row) { return row->activeSelf() && row->getComponent<TournamentUser>(); });
    const int index = rows.findIndex([&](const Ref<SceneObject>& row) { return row == object(); });
    for (const int neighbour : {index - 1, index + 1}) {
        if (index >= 0 && neighbour >= 0 && neighbour < rows.count()) {
            const Ref<TournamentUser> row = rows[neighbour]->getComponent<TournamentUser>();
            if (row->rightPartFree()) {
                return row->_tauntPlace;
            }
        }
    }
    return nullptr;
}

/// Taunts show only while the captain's picture is wholly in the list's view.
void TournamentUser::frameUpdate() {
    if (!_messenger) {
        return;
    }
    _messenger->setBubblePlace(bubblePlace());
    if (!_scroll) {
        _scroll = getComponentInParent<ScrollRect>();
    }
    const bool inSight =
        _profile->object()->activeInHierarchy() &&
        (!_scroll || GUIUtils::containsAll(_scroll, RectTransform::of(_profile->avatar->object()), _corners));
    if (_messenger->canShow() != inSight) {
        _messenger->setCanShow(inSight);
    }
}

} // namespace tw
