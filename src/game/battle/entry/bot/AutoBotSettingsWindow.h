/*
 * Declares a window that its presenter fills through init, showToggle and setTeam and listens to
 * through three events. It makes no decision about the bot itself.
 */
#pragma once

#include "game/data/pvp/GOAutobot.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/profile/settings/SettingsItems.h"

namespace tw {

class AutobotLogo;
class Button;
class HeroRequementEvent;
class RectTransform;
class ScrollRect;
class Text;
struct PlayerHero;

/// The bot's settings: whether it is on and what it does, its switch, its three toggles, and its party as a grid of
/// slots with the button that opens the party window.
class AutoBotSettingsWindow : public GUIDialog {
    TW_CLASS(AutoBotSettingsWindow, GUIDialog);

    // Height of the party block apart from its grid; partyHeight adds the two.
    static constexpr float PartyAdditionalHeight = 360;
    // Used as the width of the party block when setTeam sizes it.
    static constexpr float PartyWeight = 1888;
    // Stands between rows and also once more at the grid's edge, see gridHeight.
    static constexpr float GridSpace = 20;
    // gridHeight counts rows by this number, so it has to agree with the number of columns that
    // the grid really lays out.
    static constexpr int GridColumnMax = 15;
    static constexpr float CardHeight = 142;

    Event<> onBotToggled;
    Event<> onPreparePartyClick;
    // Carries the id of the tapped slot's hero; it is not raised for an empty slot.
    Event<const std::string&> onHeroInfoOpen;

    void init(bool isOn, AutoBotStatus status);
    // To be called before a new set of toggles, since showToggle only appends.
    void clearToggle();
    void showToggle(const SettingsToggle::ToogleParameters& parameters);
    void setTeam(const List<Ptr<PlayerHero>>& autoBotTeam, int maxAvailableTeam);
    void updTeam(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);

    // Static and free of window state: the result depends on the number of slots and the constants
    // above alone.
    static float gridHeight(int slots);
    static float partyHeight(int slots);

    const List<Ref<SettingsToggle>>& toggles() const { return _items; }
    const List<Ref<HeroRequementEvent>>& slots() const { return _team; }

protected:
    void whenCreated() override;
    void whenEnabled() override;

private:
    Ref<Text> _titleTxt;
    Ref<Text> _jobStatus;
    Ref<Text> _toggleTxt;
    Ref<RectTransform> _logoContainer;
    Ref<AutobotLogo> _logoTemplate;
    Ref<ScrollRect> _scrollRect;
    Ref<RectTransform> _party;
    Ref<RectTransform> _toggleParent;
    Ref<SettingsToggle> _toggleTemplate;
    Ref<RectTransform> _grid;
    Ref<HeroRequementEvent> _slotTemplate;
    Ref<Button> _toggleBot;
    Ref<Button> _preparePaty;

    // Copies made from the templates and owned by this window: clearToggle and setTeam destroy
    // them.
    List<Ref<SettingsToggle>> _items;
    List<Ref<HeroRequementEvent>> _team;
    Ref<AutobotLogo> _currentLogo;
};

} // namespace tw
