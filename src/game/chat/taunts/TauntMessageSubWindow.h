#pragma once

#include "game/chat/taunts/TauntMessage.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/core/style/WindowSpecialized.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class ITauntMessageModel;
class Image;
class SceneObject;
class Text;

/// One row of the chooser.
class TauntMessagePicker : public GUIView {
    TW_CLASS(TauntMessagePicker, GUIView);

    using GUIView::show;
    void show(bool selected, const std::string& localeId);

protected:
    void whenCreated() override;

private:
    Ref<Text> _message;
    Ref<Image> _mark;
};

/// The panel in which the player picks the taunt of a site or of the defence team. Either `init` fills the list once
/// and puts its own request in the place of whatever `onSelected` held; owners add their handlers after it.
class TauntMessageSubWindow : public GUIView, public IItemClickedListener, public IGUISpecialized {
    TW_CLASS(TauntMessageSubWindow, GUIView);

    /// The choice has been sent.
    Event<> onSelected;
    Event<> onHide;

    void setWindowSpecialized(WindowSpecialized section) override;

    void initBuilding(const std::string& buildingId, const std::string& currentMessageId);
    void initDefenders();

    void hide() override;
    void onItemClicked(const Ref<SceneObject>& item, const Payload& data, const Ref<ItemsListView>& list) override;

protected:
    void whenEnabled() override;

private:
    void init(TauntMessageTemplate::Category category);

    Ref<Image> _background;
    Ref<ItemsListView> _availableList;
    Ref<Button> _hideButton;

    std::string _selectedMessageId;
    bool _filled = false;
    LazyInjection<ITauntMessageModel> _model;
};

} // namespace tw
