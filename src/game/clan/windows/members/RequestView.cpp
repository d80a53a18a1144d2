/*
 * Shows requests between players and the clan as list rows and passes on the choice to accept or
 * deny one. Init fills a row and stores the request id. A tap on a button runs decide(), which
 * raises the row's event with that id, and the handler attached in prepare() hands it on to the
 * view's listeners.
 */
#include "game/clan/windows/members/RequestView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/buttons/LockableButton.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_TABLE(RequestElement) {
    TW_MEMBERS(clanStatus);
    TW_OPTIONAL(accept, deny);
}

TW_FIELDS(RequestView, _row);

// A destroyed row drops the handlers it owns, so its destruction has nothing to unwire.
void RequestElement::whenStarted() {
    ClanPersonElement::whenStarted();
    if (context) {
        accept->onClick += bind(this, [this] { decide(true); });
        deny->onClick += bind(this, [this] { decide(false); });
    }
}

void RequestElement::decide(bool isAccept) {
    onStatusChangeClick(id, isAccept);
    context->setActive(!context->activeSelf());
}

// A recycled row may have shown a decided request: its menu comes back with every open one.
void RequestElement::Init(const Ptr<GOClanRequest>& request) {
    setData(request);
    recycle();
    // The steps below read request->user->data, so a request without it ends here, after the
    // reset.
    if (!request->user || !request->user->data) {
        return;
    }
    bindRow();
    // The request's own id, not the user's: decide() sends it with the answer.
    id = request->requestInfo->id;
    setUserInfo(request->user);
    texts()->translate(enumName(request->requestInfo->status), clanStatus);
    setCustomback();
    applyClanOwnership();

    const bool isOpen = request->requestInfo->status == RequestStatus::open;
    contextClickable = isOpen;
    setContextVisible(isOpen && context);
    if (!context) {
        return;
    }
    const Ptr<GOClanInfo>& theirClan = request->user->data->clan;
    // Each branch sets both buttons, because a reused row may still carry the locks of its last
    // request. War is tested first: with a war and isLock together both buttons lock, with isLock
    // alone the request can still be denied.
    if ((theirClan && theirClan->on_war) || ClanGOHelper::isClanInWar()) {
        accept->lockContextMenu("clan_in_war");
        deny->lockContextMenu("clan_in_war");
    } else if (request->isLock) {
        accept->lockContextMenu("request_accept_lock");
        deny->unlockContextMenu();
    } else {
        accept->unlockContextMenu();
        deny->unlockContextMenu();
    }
}

void RequestView::prepare(const Ref<RequestElement>& row) {
    row->onStatusChangeClick += bind(this, [this](const std::string& requestId, bool isAccept) {
        onStatusChange(requestId, isAccept);
        deactivateLastContext();
    });
}

} // namespace tw
