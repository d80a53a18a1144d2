/*
 * Fills a row for each donor with the user, the formatted card count and the hero's picture, and
 * creates those rows from the view's template.
 */
#include "game/clan/windows/requests/DonatorView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/clan/ClanRows.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(DonatorsElement, count, heroPortrait);
TW_FIELDS(DonatorView, _row);

void DonatorsElement::Init(const Ptr<GODonatorsInfo>& data) {
    setData(data);
    recycle();
    bindRow();
    // A donor entry may come without a user; its id is then empty.
    id = data->user ? data->user->id : std::string();
    setUserInfo(data->user);
    setCustomback();
    count->setText(GUIUtils::formatNumber(data->heroCount));
    heroPortrait->setSprite(data->heroAvatar);
}

// Only the viewing player's id: a donor's row opens no menu.
Ref<ICarouselItem<Ptr<GODonatorsInfo>>> DonatorView::Create(const Ref<RectTransform>& parent) {
    const Ref<DonatorsElement> row = instantiate(_row, parent);
    // Activates the new instance explicitly, so the row shows even when the template is kept
    // inactive.
    row->object()->setActive(true);
    row->SetEnvironment(_playerState->id());
    // Registers the row in the userElements list.
    userElements.push_back(row);
    return row;
}

} // namespace tw
