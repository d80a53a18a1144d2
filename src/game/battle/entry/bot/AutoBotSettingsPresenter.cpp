/*
 * Drives the bot's settings window and its party window against the bot model and the hero
 * collection. showSettings opens the window and init fills it, building a fresh working copy from
 * the server's settings and the edits not yet sent. The toggles write into that copy, and
 * tryUpdateSettings sends it and forgets the edits. A party chosen in the second window goes the
 * same way through updateParty. The model's events run init again, so whatever is shown or
 * captured from the copy has to be rebuilt there each time.
 */
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"

#include "game/battle/entry/bot/AutoBotPartyPrepareWindow.h"
#include "game/battle/entry/bot/AutoBotSettingsWindow.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/profile/settings/SettingsItems.h"

namespace tw {
namespace {

// The position is the stored value: showToggles passes pve and pvp_ships straight in as the
// current index, so "off" has to stay at 0 and "on" at 1, the value that reasonNotToSail compares
// with.
constexpr const char* kOffOn[] = {"off", "on"};
// The logbook's own words for a first mate that cannot set out.
constexpr char kNoCrew[] = "dialog/bot_log/description/alert/need_more_heroes";
// Like the key above it, this is a text key that reasonNotToSail returns and toggleAutoBot shows
// to the player.
constexpr char kNoTargets[] = "dialog/bot_log/description/alert/no_activities";

// Looser than the filter in openPartyPrepare, which also leaves out heroes for whom inLove holds:
// such a hero cannot be newly chosen there, but one already in the party still counts as crew
// here.
bool canSail(const Ptr<PlayerHero>& hero) {
    return !PlayerHeroExtension::isLocked(hero) && !PlayerHeroExtension::IsGone(hero);
}

} // namespace

AutoBotSettingsPresenter::AutoBotSettingsPresenter(Ptr<ILog> log, Ptr<IGUIManager> guiManager,
                                                   Ptr<IHeroCollectionModel> collectionModel,
                                                   Ptr<IAutoBotModel> autoBotModel, Ptr<IPlayerState> playerState)
    : _log(std::move(log)),
      _guiManager(std::move(guiManager)),
      _collectionModel(std::move(collectionModel)),
      _autoBotModel(std::move(autoBotModel)),
      _playerState(std::move(playerState)) {}

// The order has to follow the numeric values of BotAgression, because showToggles casts the mode
// to an index into this list and casts the chosen index back to a mode.
List<std::string> AutoBotSettingsPresenter::agressionNamesLowered() {
    List<std::string> names;
    for (const BotAgression mode : {BotAgression::easy, BotAgression::normal, BotAgression::hard}) {
        names.push_back(enumName(mode));
    }
    return names;
}

void AutoBotSettingsPresenter::showSettings() {
    if (!_autoBotModel->isAutoBotEnabled()) {
        return;
    }
    // The window is loaded only when none is held; botSettingsClose drops it, so the next opening
    // loads a new one. The hero tap is bound here, once for each loaded window.
    if (!_settingsWindow) {
        _settingsWindow = _guiManager->loadWindow<AutoBotSettingsWindow>();
        _settingsWindow->onHeroInfoOpen += bind(this, &AutoBotSettingsPresenter::openHeroInfo);
    }
    _settingsWindow->show();
    // The working copy has to exist before the handlers below are bound, since toggleAutoBot and
    // tryUpdateSettings read it without a null check.
    init();
    _settingsWindow->onBotToggled += bind(this, &AutoBotSettingsPresenter::toggleAutoBot);
    _settingsWindow->onPreparePartyClick += bind(this, &AutoBotSettingsPresenter::openPartyPrepare);
    _settingsWindow->onClosing += bind(this, &AutoBotSettingsPresenter::botSettingsClose);
    _autoBotModel->onBotSettingsUpdated += bind(this, &AutoBotSettingsPresenter::refreshSettings);
    _collectionModel->onHeroUpdated += bind(this, &AutoBotSettingsPresenter::onHeroUpdated);
}

// Rebuilds everything that the window shows, on opening and on each refresh. Needs a loaded
// _settingsWindow, which refreshSettings checks before it calls.
void AutoBotSettingsPresenter::init() {
    _settingsWindow->init(_autoBotModel->isAutoBotActive(), _autoBotModel->botStatus());
    const Ptr<GOAutoBotSettings> server = _autoBotModel->botSettings();
    const Ptr<GOAutoBotSettings> previous = _autoBotSettings;
    // A new object is made instead of changing the server's one, so that the toggles never write
    // into the model's own settings.
    _autoBotSettings = make<GOAutoBotSettings>();
    // The party has no flag among the edits and is taken from the server each time; updateParty
    // therefore sends a new party at once instead of leaving it in the copy.
    _autoBotSettings->heroes = server->heroes;
    // An edited value is carried over from the previous copy, any other follows the server. With
    // the mode changed to hard and pve untouched, a refresh keeps hard but takes the server's pve.
    // On the first call there is no previous copy, so all values come from the server.
    _autoBotSettings->mode = previous && _edits.mode ? previous->mode : server->mode;
    _autoBotSettings->pve = previous && _edits.pve ? previous->pve : server->pve;
    _autoBotSettings->pvp_ships = previous && _edits.pvpShips ? previous->pvp_ships : server->pvp_ships;
    showToggles(_autoBotSettings);
    _team.clear();
    const List<Ptr<PlayerHero>>& heroes = _collectionModel->heroes();
    // The team keeps the order of the saved ids. An id that the collection does not hold is
    // skipped, so _team can be shorter than the saved party.
    for (const std::string& id : _autoBotSettings->heroes) {
        const int index = heroes.findIndex([&](const Ptr<PlayerHero>& hero) { return hero->id == id; });
        if (index >= 0) {
            _team.push_back(heroes[index]);
        }
    }
    _settingsWindow->setTeam(_team, _autoBotModel->partyLimit());
}

// Every change of the bot's section comes here, a new entry of its log too: edits not yet sent stay.
void AutoBotSettingsPresenter::refreshSettings() {
    if (_settingsWindow) {
        init();
    }
}

void AutoBotSettingsPresenter::showToggles(const Ptr<GOAutoBotSettings>& settings) {
    _settingsWindow->clearToggle();
    // The handlers hold this particular copy by pointer. init replaces the working copy and then
    // calls this method, which clears the old toggles, so the toggles on show always write into
    // the current one.
    const Ptr<GOAutoBotSettings> copy = settings;
    const auto toggle = [&](const char* name, List<std::string> values, int current, Action<int> onSelected) {
        SettingsToggle::ToogleParameters parameters;
        parameters.name = name;
        // The description's key is derived from the name: "pvp_ships" gives
        // "pvp_ships/description".
        parameters.description = std::string(name) + "/description";
        parameters.toggleValues = std::move(values);
        parameters.current = current;
        parameters.onSelected = std::move(onSelected);
        _settingsWindow->showToggle(parameters);
    };
    const List<std::string> offOn(std::begin(kOffOn), std::end(kOffOn));
    toggle("mode", agressionNamesLowered(), static_cast<int>(settings->mode), bind(this, [this, copy](int index) {
               // The comparison must come before the assignment, or it would never see a
               // difference. Because of the |=, choosing another value and then going back still
               // counts as an edit until the copy is sent.
               _edits.mode |= copy->mode != static_cast<BotAgression>(index);
               copy->mode = static_cast<BotAgression>(index);
           }));
    toggle("pve_side_encounters", offOn, settings->pve, bind(this, [this, copy](int index) {
               _edits.pve |= copy->pve != index;
               copy->pve = index;
           }));
    toggle("pvp_ships", offOn, settings->pvp_ships, bind(this, [this, copy](int index) {
               _edits.pvpShips |= copy->pvp_ships != index;
               copy->pvp_ships = index;
           }));
}

// An order to set out that the first mate could not carry out is not given: the server would switch it on and stop it
// at once, and the window would show it at sea and stopped together. The player is told why instead.
void AutoBotSettingsPresenter::toggleAutoBot() {
    // Only switching on is checked; a bot that is already active can be switched off whatever its
    // crew and targets are.
    if (!_autoBotModel->isAutoBotActive()) {
        if (const char* reason = reasonNotToSail()) {
            MessageBoxWindow::showMessage(reason);
            return;
        }
    }
    // The settings go out before the switch, so that the order to set out follows the party and
    // targets the player sees in the window.
    tryUpdateSettings();
    _autoBotModel->toggleAutoBot();
}

const char* AutoBotSettingsPresenter::reasonNotToSail() const {
    const List<Ptr<PlayerHero>>& heroes = _collectionModel->heroes();
    // One hero able to sail is enough. An id that the collection lacks counts as nobody, so a
    // party made up of such ids gives the same answer as an empty one.
    const bool anyAboard = _autoBotSettings->heroes.any([&](const std::string& id) {
        return heroes.any([&](const Ptr<PlayerHero>& hero) { return hero->id == id && canSail(hero); });
    });
    if (!anyAboard) {
        return kNoCrew;
    }
    // The crew is checked first, so a bot with neither crew nor targets reports the missing crew.
    // With pve 0 and pvp_ships 1 there is a target and the result is null.
    return _autoBotSettings->pve != 1 && _autoBotSettings->pvp_ships != 1 ? kNoTargets : nullptr;
}

void AutoBotSettingsPresenter::tryUpdateSettings() {
    _autoBotModel->updSettingsAutoBot(_autoBotSettings);
    // From here on nothing counts as edited, and the next init takes every value from the server's
    // settings again.
    _edits = {};
}

void AutoBotSettingsPresenter::openPartyPrepare() {
    if (!_partyPrepareWindow) {
        _partyPrepareWindow = _guiManager->loadWindow<AutoBotPartyPrepareWindow>();
    }
    _partyPrepareWindow->show();
    List<Ptr<PlayerHero>> available = _collectionModel->heroes().filter([](const Ptr<PlayerHero>& hero) {
        return !PlayerHeroExtension::isLocked(hero) && !PlayerHeroExtension::IsGone(hero) &&
               !PlayerHeroExtension::inLove(hero);
    });
    // The comparison gives a negative number when the first hero belongs before the second, which
    // this turns into the "less than" that the sort expects.
    available.sort([](const Ptr<PlayerHero>& a, const Ptr<PlayerHero>& b) {
        return GUIUtils::compareActivatableRarityFactionIdent(a, b) < 0;
    });
    // The window starts from the party in the model's settings, not from the working copy.
    _partyPrepareWindow->init(_autoBotModel->partyLimit(), _autoBotModel->maxPartyLimit(), available,
                              _autoBotModel->botSettings()->heroes);
    _partyPrepareWindow->onPartyCompleted += bind(this, &AutoBotSettingsPresenter::updateParty);
    _partyPrepareWindow->onClosing += bind(this, &AutoBotSettingsPresenter::botPartyClose);
}

void AutoBotSettingsPresenter::updateParty(const List<std::string>& newParty) {
    // Only the party is replaced, but the whole copy is sent, so toggle edits made before the
    // party window was opened go out with it.
    _autoBotSettings->heroes = newParty;
    tryUpdateSettings();
}

void AutoBotSettingsPresenter::botPartyClose() {
    if (_partyPrepareWindow) {
        _partyPrepareWindow->onPartyCompleted -= bind(this, &AutoBotSettingsPresenter::updateParty);
    }
    // Letting go of the window makes the next openPartyPrepare load a fresh one and bind its
    // handlers anew.
    _partyPrepareWindow = nullptr;
}

void AutoBotSettingsPresenter::botSettingsClose() {
    if (_settingsWindow) {
        _settingsWindow->onBotToggled -= bind(this, &AutoBotSettingsPresenter::toggleAutoBot);
    }
    // The model's events are detached before the last send below, so an update that follows it
    // does not fill the closing window again.
    _autoBotModel->onBotSettingsUpdated -= bind(this, &AutoBotSettingsPresenter::refreshSettings);
    _collectionModel->onHeroUpdated -= bind(this, &AutoBotSettingsPresenter::onHeroUpdated);
    // The last edits are sent only while the player still has the bot; otherwise closing sends
    // nothing.
    if (_autoBotModel->isAutoBotEnabled()) {
        tryUpdateSettings();
    }
    _settingsWindow = nullptr;
}

void AutoBotSettingsPresenter::onHeroUpdated(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    if (_settingsWindow) {
        _settingsWindow->updTeam(before, after);
    }
}

void AutoBotSettingsPresenter::openHeroInfo(const std::string& heroId) {
    // The id comes from the tapped slot and is looked up in the team of the last init. The info
    // screen receives the whole team together with the chosen hero; an id that is not in it opens
    // nothing.
    const int index = _team.findIndex([&](const Ptr<PlayerHero>& hero) { return hero->id == heroId; });
    if (index >= 0) {
        HeroInfoScreen::onHeroInfo(_team, _team[index]);
    }
}

} // namespace tw
