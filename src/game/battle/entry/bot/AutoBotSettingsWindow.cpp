/*
 * Draws the bot's settings and passes taps on as events, without changing any setting itself.
 * Toggles and party slots are copies of hidden templates: clearToggle and setTeam destroy the
 * previous copies before new ones are made, while updTeam refills a single slot in place. The
 * heights of the grid and of the party block are computed from the number of places, not from the
 * number of heroes.
 */
#include "game/battle/entry/bot/AutoBotSettingsWindow.h"

#include "base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/events/windows/HeroRequementEvent.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/navigation/AutobotLogo.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <cmath>

namespace tw {

// These are the members that the class reads but does not assign. _items, _team and _currentLogo
// are filled by its own methods and so are left out.
TW_FIELDS(AutoBotSettingsWindow, _titleTxt, _jobStatus, _toggleTxt, _logoContainer, _logoTemplate, _scrollRect, _party,
          _toggleParent, _toggleTemplate, _grid, _slotTemplate, _toggleBot, _preparePaty);

void AutoBotSettingsWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The templates serve only as sources for instantiate and must not appear beside their copies,
    // so the copies of the toggle and the logo are switched on explicitly.
    _toggleTemplate->object()->setActive(false);
    _slotTemplate->object()->setActive(false);
    _logoTemplate->object()->setActive(false);
    _toggleBot->onClick += bind(this, [this] { onBotToggled(); });
    _preparePaty->onClick += bind(this, [this] { onPreparePartyClick(); });
    _currentLogo = instantiate(_logoTemplate, _logoContainer);
    _currentLogo->object()->setActive(true);
    _currentLogo->transform()->setLocalPosition({});
}

void AutoBotSettingsWindow::whenEnabled() {
    GUIDialog::whenEnabled();
    _scrollRect->vertical = true;
}

// The title says where the first mate is, and a first mate that is switched on but stopped (no crew, no target, a tired
// crew) is in port: titled by the switch alone, it would read "at sea" over a status that says it is stopped. The
// button still names what the switch does.
void AutoBotSettingsWindow::init(bool isOn, AutoBotStatus status) {
    const bool atSea =
        isOn && (status == AutoBotStatus::active || status == AutoBotStatus::search || status == AutoBotStatus::fight);
    localization()->translate(atSea ? "activated" : "deactivated", _titleTxt);
    localization()->translate(isOn ? "deactivate" : "activate", _toggleTxt);
    // The name of the status is itself the text key, so each AutoBotStatus that can arrive needs a
    // text under its name.
    localization()->translate(enumName(status), _jobStatus);
    _titleTxt->setColor(atSea ? GUIConstant::ColorBotActive : GUIConstant::ColorBotInactive);
}

void AutoBotSettingsWindow::clearToggle() {
    // The list is emptied before the first toggle is destroyed, so _items never holds a destroyed
    // toggle while this runs. Entries that are already gone are skipped.
    for (const Ref<SettingsToggle>& toggle : std::exchange(_items, {})) {
        if (toggle) {
            toggle->object()->destroy();
        }
    }
}

void AutoBotSettingsWindow::showToggle(const SettingsToggle::ToogleParameters& parameters) {
    const Ref<SettingsToggle> toggle = instantiate(_toggleTemplate, _toggleParent);
    toggle->object()->setActive(true);
    toggle->show(parameters);
    _items.push_back(toggle);
}

float AutoBotSettingsWindow::gridHeight(int slots) {
    if (slots <= 0) {
        return 0;
    }
    // Division rounded up: 15 slots give 29 / 15 = 1 row, 16 slots give 30 / 15 = 2.
    const int rows = (slots + GridColumnMax - 1) / GridColumnMax;
    // Each row brings its card and one gap, and one more gap closes the grid: two rows are 2 *
    // (142 + 20) + 20 = 344.
    return static_cast<float>(rows) * (CardHeight + GridSpace) + GridSpace;
}

float AutoBotSettingsWindow::partyHeight(int slots) {
    // An empty grid has no height and one gap less around it: 0 slots give 0 + 360 - 20 = 340,
    // while 15 slots give 182 + 360 = 542.
    return gridHeight(slots) + PartyAdditionalHeight - (slots <= 0 ? GridSpace : 0);
}

void AutoBotSettingsWindow::setTeam(const List<Ptr<PlayerHero>>& autoBotTeam, int maxAvailableTeam) {
    for (const Ref<HeroRequementEvent>& slot : std::exchange(_team, {})) {
        if (slot) {
            slot->object()->destroy();
        }
    }
    // One slot is made for each place the player has. Places beyond the team are shown empty, and
    // heroes beyond the limit get no slot.
    for (int index = 0; index < maxAvailableTeam; ++index) {
        const Ref<HeroRequementEvent> slot = instantiate(_slotTemplate, _grid);
        _team.push_back(slot);
        // A tap on a hero of the party opens that hero's information.
        if (const Ref<ButtonExtended> button = slot->object()->getComponentInChildren<ButtonExtended>(true)) {
            // The id is read at the moment of the tap, so after updTeam the slot opens the hero it
            // shows now, and an empty slot does nothing.
            button->onClick += bind(this, [this, slot] {
                if (slot && !slot->id().empty()) {
                    onHeroInfoOpen(slot->id());
                }
            });
        }
        if (autoBotTeam.hasIndex(index)) {
            const Ptr<PlayerHero>& hero = autoBotTeam[index];
            slot->botInit(hero->id, PlayerHeroExtension::isAutobotRecovering(hero));
        } else {
            slot->botInitEmpty();
        }
    }
    GUIUtils::setHeight(_grid, gridHeight(maxAvailableTeam));
    _party->setSize({PartyWeight, partyHeight(maxAvailableTeam)});
}

void AutoBotSettingsWindow::updTeam(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    // An update that lacks either side, such as a hero just gained or lost, changes no slot here.
    if (!before || !after) {
        return;
    }
    for (const Ref<HeroRequementEvent>& slot : _team) {
        // The slot is found by the id before the change and filled with the one after it. The
        // first match ends the search, as a hero is expected in one slot only.
        if (slot && slot->id() == before->id) {
            slot->botInit(after->id, PlayerHeroExtension::isAutobotRecovering(after));
            return;
        }
    }
}

} // namespace tw
