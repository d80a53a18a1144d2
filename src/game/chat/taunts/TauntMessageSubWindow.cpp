/*
 * Runs the panel in which a taunt is picked. Each public `init` sets the selected id and the
 * request to send, then hands over to the shared `init`, which fills the list or redraws it. A
 * click stores the new id, fires `onSelected`, redraws the rows and hides the panel.
 * `_selectedMessageId` links these steps: the rows compare themselves with it and the request
 * sends it.
 */
#include "game/chat/taunts/TauntMessageSubWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/chat/taunts/ITauntMessageModel.h"
#include "game/chat/taunts/TauntMessage.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

TW_FIELDS(TauntMessagePicker, _message, _mark);
TW_FIELDS(TauntMessageSubWindow, _background, _availableList, _hideButton);

void TauntMessagePicker::whenCreated() {
    GUIView::whenCreated();
    _mark->setColor(GUIConstant::ColorAction());
}

void TauntMessagePicker::show(bool selected, const std::string& localeId) {
    localization()->translate(_message, localeId);
    _mark->object()->setActive(selected);
    // Calls the overload without parameters that the header brings in from `GUIView`.
    show();
}

void TauntMessageSubWindow::initBuilding(const std::string& buildingId, const std::string& currentMessageId) {
    _selectedMessageId = currentMessageId;
    // Without this, a panel opened for one building and then for another would send the next
    // choice to both.
    onSelected.clear();
    // The building is fixed here, but the message id is read when the event fires, so a click has
    // to store its id first.
    onSelected += bind(this, [this, buildingId] { _model->setBuildingMessage(buildingId, _selectedMessageId); });
    init(TauntMessageTemplate::Category::pvp_site);
}

void TauntMessageSubWindow::initDefenders() {
    _selectedMessageId = _model->currentDefendersMessage();
    onSelected.clear();
    onSelected += bind(this, [this] { _model->setDefendersMessage(_selectedMessageId); });
    init(TauntMessageTemplate::Category::defenders);
}

void TauntMessageSubWindow::init(TauntMessageTemplate::Category category) {
    // The first call gets false and goes on to fill the list. Later calls get true and just redraw
    // the rows, which moves the mark to the current id; their category is not read.
    if (std::exchange(_filled, true)) {
        _availableList->refresh();
        return;
    }
    // Set before the view model, so that rows built from it already find the callback.
    _availableList->onSetData = bind(this, [this](const Payload& data, const Ref<SceneObject>& item) {
        const Ptr<TauntMessageTemplate> message = data.object<TauntMessageTemplate>();
        item->getComponent<TauntMessagePicker>()->show(message->message_id == _selectedMessageId, message->l10n);
    });
    _availableList->setViewModel(
        make<ItemsListViewModel<Ptr<TauntMessageTemplate>>>(_model->getSettableMessages(category)));
    _hideButton->onClick += bind(this, &TauntMessageSubWindow::hide);
}

void TauntMessageSubWindow::whenEnabled() {
    GUIView::whenEnabled();
    setWindowSpecialized(WindowSpecialized::Pvp);
}

void TauntMessageSubWindow::setWindowSpecialized(WindowSpecialized section) {
    GUIUtils::setBackWindowSpec(_background, section);
}

void TauntMessageSubWindow::onItemClicked(const Ref<SceneObject>&, const Payload& data, const Ref<ItemsListView>&) {
    _selectedMessageId = data.object<TauntMessageTemplate>()->message_id;
    onSelected();
    _availableList->refresh();
    hide();
}

void TauntMessageSubWindow::hide() {
    // Listeners hear of it before the view itself is hidden.
    onHide();
    GUIView::hide();
}

} // namespace tw
