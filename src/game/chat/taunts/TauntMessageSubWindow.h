#pragma once

#include "game/chat/taunts/TauntMessage.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class ITauntMessageModel;
class SceneObject;
class Text;

/// One row of the chooser.
class TauntMessagePicker : public GUIView {
    TW_CLASS(TauntMessagePicker, GUIView);

    using GUIView::show;
    void show(bool selected, const std::string& localeId);

private:
    Ref<Text> _message;
    Ref<SceneObject> _mark;
};

/// The panel in which the player picks the taunt of a site or of the defence team. Call one `init`, once.
class TauntMessageSubWindow : public GUIView, public IItemClickedListener {
    TW_CLASS(TauntMessageSubWindow, GUIView);

    /// The choice has been sent.
    Event<> onSelected;
    Event<> onHide;

    void initBuilding(const std::string& buildingId, const std::string& currentMessageId);
    void initDefenders();

    void hide() override;
    void onItemClicked(const Ref<SceneObject>& item, const Payload& data, const Ref<ItemsListView>& list) override;

private:
    void init(TauntMessageTemplate::Category category);

    Ref<ItemsListView> _availableList;
    Ref<Button> _hideButton;

    std::string _selectedMessageId;
    LazyInjection<ITauntMessageModel> _model;
};

} // namespace tw
