/*
 * Runs a scrolling list of player rows and remembers the id of the row whose menu is open. Rows
 * passed to adopt call back into activateContext and deactivateLastContext, and lateUpdate closes
 * the menu during a drag. Profile events go through updateUsersFromList to the row with the same
 * id. Making room for a menu clamps the scroller, and closing makes it elastic again.
 */
#include "game/gui/controls/players/UserView.h"

#include "base/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Payload.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/carousel/CarouselScroller.h"

namespace tw {

TW_TABLE(UserView) {
    TW_MEMBERS(menuDropsBelowRow);
}

namespace {

// Cuts one leading '=', '+' or '-', so "+123" becomes "123" and matches a row's user id; other
// keys, the empty one included, come back unchanged.
std::string withoutMergeCommand(std::string_view key) {
    return !key.empty() && (key[0] == '=' || key[0] == '+' || key[0] == '-') ? std::string(key.substr(1))
                                                                             : std::string(key);
}

} // namespace

// Every row template embeds its player card, sized by the template, so the view has none to load under a holder.
void UserView::whenCreated() {
    RowsView::whenCreated();
    _profileListener = _eventDispatcher->addEventListener(GlobalEventsName::UserProfileChange,
                                                          bind(this, &UserView::updateUsersFromList));
}

void UserView::whenDestroyed() {
    // The listener is bound to this view, so it must go before the view does, or a later event
    // would call into a destroyed object.
    if (_profileListener) {
        _profileListener->Dispose();
    }
    RowsView::whenDestroyed();
}

void UserView::lateUpdate() {
    const float position = _scrollRect->Content()->position().y;
    // Both conditions must hold, so scrolling on after release leaves the menu open. With the
    // pointer held, moving from 100 to 111 in one frame closes it, while moving to 110 does not.
    if (std::abs(position - _contentLastPos) > ScrollDelta && Input::pointerHeld()) {
        deactivateLastContext();
    }
    _contentLastPos = position;
}

void UserView::adopt(const Ref<PersonElement>& row) {
    row->SetEnvironment(bind(this, &UserView::activateContext), bind(this, &UserView::deactivateLastContext),
                        playerId());
    userElements.push_back(row);
}

std::string UserView::playerId() const {
    return _playerState->id();
}

void UserView::showCount(int count) {
    _size = count;
    if (_emptyText) {
        _emptyText->setActive(count == 0);
    }
}

void UserView::clearData() {
    destroyRows(userElements);
    _lastOpenUserContext.clear();
}

void UserView::activateContext(const std::string& userId) {
    // Read before the close below, which clears the stored id. A second click on the open row
    // therefore only closes it, and a click on another row stores the new id.
    const bool same = _lastOpenUserContext == userId;
    bool closedOne = false;
    if (!_lastOpenUserContext.empty()) {
        deactivateLastContext();
        closedOne = true;
    }
    if (!same) {
        _lastOpenUserContext = userId;
    }
    if (menuDropsBelowRow && !closedOne && lastElementUserId == userId) {
        changeLastElement();
    }
}

void UserView::deactivateLastContext() {
    const auto open = userElements.find([&](const Ref<PersonElement>& row) {
        return row && !_lastOpenUserContext.empty() && row->userId() == _lastOpenUserContext;
    });
    if (open) {
        // Cleared before the row is told to close, so a call back into this method from the row
        // would find no open menu.
        _lastOpenUserContext.clear();
        open->closeSubMenu();
    }
    _scrollRect->Movement = CarouselScroller::MovementType::Elastic;
}

void UserView::changeLastElement() {
    if (_size < ContextVisibleItems) {
        return;
    }
    _scrollRect->Movement = CarouselScroller::MovementType::Clamped;
    const Ref<RectTransform>& content = _scrollRect->Content();
    content->setOffsetMax(content->offsetMax() + Vec2{0, ContextSize});
    // That move is no drag of the player's.
    _contentLastPos = content->position().y;
}

void UserView::setUpdateUsers(const Ptr<GOUserInfoWrapper>& userInfo) {
    const auto row =
        userElements.find([&](const Ref<PersonElement>& each) { return each && each->userId() == userInfo->id; });
    if (row) {
        row->setUserInfo(userInfo);
    }
}

void UserView::updateUsersFromList(const Payload& value) {
    const Json* users = value.find<Json>();
    if (!users || !users->isObject()) {
        return;
    }
    // Entries for players without a row here are passed on too; the base setUpdateUsers finds no
    // match and ignores them.
    for (const auto& [key, data] : users->members()) {
        const auto user = make<GOUserInfoWrapper>();
        user->id = withoutMergeCommand(key);
        user->data = MergeObjectUtility::asObject<GOUserInfo>(data);
        setUpdateUsers(user);
    }
}

} // namespace tw
