/*
 * Shows the clans that have invited the player and passes on the answer to each. The window gives
 * the list one data source when it is created, and later sets of invitations go through that same
 * source. A click on accept or deny raises the row's event with the clan id, and the view raises
 * its own event with the same id for whoever subscribes.
 */
#include "game/clan/windows/invites/ClanInvitesWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/gui/controls/buttons/LockableButton.h"

namespace tw {

TW_FIELDS(ClanInvitesElement, flagImg, context, itemButton, clickElementArrow, access, deny);
TW_FIELDS(ClanInvitesView, _row);
TW_FIELDS(ClanInvitesWindow, _invites, _emptyInvites);

namespace {

constexpr float OpenArrow = 180;

} // namespace

void ClanInvitesElement::SetData(const Ptr<GOClanMeta>& data) {
    ClanElement::SetData(data);
    object()->setActive(true);
    flagImg->setSprite(data->clanInfo ? _clanHelper->getFlagSprite(data->clanInfo->region) : nullptr);
    id = data->clanInfo ? data->clanInfo->id : std::string();
    clickElementArrow->setLocalEulerAngles({0, 0, 0});
    context->setActive(false);
    // A row can be filled again with another clan, so the old handlers go first: with two toggles
    // attached, one click would open the fold and close it at once.
    itemButton->onClick.clear();
    itemButton->onClick += bind(this, &ClanInvitesElement::toggle);

    // The size is tested before the war. If the limit were 50, a clan of 50 that is also at war
    // would lock only accept, while war alone locks both buttons.
    const bool full = data->clanInfo && data->clanInfo->size >= ClanGOHelper::maxClanSize();
    const bool atWar = ClanGOHelper::isClanInWar() || (data->clanInfo && data->clanInfo->on_war);
    if (full) {
        access->lockButton("accept_invite_unable_full_clan");
        deny->unlockButton();
    } else if (atWar) {
        access->lockButton("clan_in_war");
        deny->lockButton("clan_in_war");
    } else {
        access->unlockButton();
        deny->unlockButton();
    }
    access->onClick.clear();
    access->onClick += bind(this, [this] { onAcceptClick(id); });
    deny->onClick.clear();
    deny->onClick += bind(this, [this] { onDenyClick(id); });
}

void ClanInvitesElement::toggle() {
    onItemClick(id);
    const bool open = !context->activeSelf();
    context->setActive(open);
    clickElementArrow->setLocalEulerAngles({0, 0, open ? OpenArrow : 0});
}

void ClanInvitesView::initElement(const Ref<ClanInvitesElement>& row) {
    // The handlers are added without a clear, so a second call for the same row would report each
    // click twice.
    row->onAcceptClick += bind(this, [this](const std::string& clanId) { onAcceptMember(clanId); });
    row->onDenyClick += bind(this, [this](const std::string& clanId) { onDenyMember(clanId); });
}

// The rows are made, recycled, relayed and destroyed by the paged clan list, as the window's own carousel would; the
// row template there carries the clan card and the window's template the clan decor.
void ClanInvitesWindow::whenCreated() {
    GUIDialog::whenCreated();
    _invites->setDataSource(_source);
}

void ClanInvitesWindow::setInvitesDataSource(const List<Ptr<GOClanMeta>>& invites) {
    _emptyInvites->setActive(invites.empty());
    _source->UpdateLadder(invites, false);
}

} // namespace tw
