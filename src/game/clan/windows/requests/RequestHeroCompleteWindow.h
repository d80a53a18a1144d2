#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class HeroPortraitExtension;
class Text;
struct PlayerHero;
struct RequestData;

/// Tells the player that the clan has filled one of the player's requests for hero cards.
class RequestHeroCompleteWindow : public GUIDialog {
    TW_CLASS(RequestHeroCompleteWindow, GUIDialog);

    Event<> onShowDonators;

    /// The label's text takes the cards received as {0} and the goal as {1}.
    void show(const Ptr<RequestData>& requestData);
    using GUIDialog::show;
    void setRequestCard(const Ptr<PlayerHero>& hero);

protected:
    void whenCreated() override;

private:
    Ref<HeroPortraitExtension> _heroPortrairtExtension;
    Ref<Text> _labelComplete;
    Ref<Button> _showDonatorsBtn;
    Ref<Button> _continueBtn;
    std::string _labelFormat;
};

} // namespace tw
