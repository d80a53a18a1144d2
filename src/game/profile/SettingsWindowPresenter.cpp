/*
 * Fills the settings window with rows and saves what the player chose there. The rows edit a clone
 * of the local settings, the remote settings and a chosen locale, and the stored record changes
 * only in apply(). The sound switches also change the volume at once, so closing the window sets
 * the volumes again from the stored record; apply() therefore stores first and closes afterwards.
 * A new language or graphics quality ends in a restart of the game. The account row works apart
 * from apply() and stores none of the edits.
 */
#include "game/profile/SettingsWindowPresenter.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/settings/ISettings.h"
#include "game/core/settings/SettingsRecords.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/settings/IGameSettings.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/graphics/Quality.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/platform/IAuthenticationProvider.h"
#include "game/platform/reminders/INotificationCenter.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"
#include "game/platform/stat/StatFieldsName.h"
#include "game/profile/settings/SettingsItems.h"
#include "game/profile/settings/SettingsWindow.h"

namespace tw {
namespace {

constexpr char kSignInKey[] = "sign_in_key";
constexpr char kSignOutKey[] = "sign_out_key";
constexpr char kNotificationsOffKey[] = "dialog/settings/push_notifications/turn_on_ios";

// Both texts of a row share one stem: "language" gives "language" and "language/description".
SettingsItem::Parameters describedRow(const std::string& name) {
    return {name, name + "/description"};
}

float volume(bool isOn) {
    return isOn ? 1.0f : 0.0f;
}

/// The record has other fields too, which may have changed since the window opened.
void copyEditedFields(const GameSettingsLocal& from, GameSettingsLocal& to) {
    // A row that edits a further local field needs its own line here, or its choice stays in the
    // clone and is lost on apply.
    to.music_enabled = from.music_enabled;
    to.sound_fx_enabled = from.sound_fx_enabled;
    to.graphics_quality = from.graphics_quality;
    to.pushNotifications = from.pushNotifications;
    to.nightPushEnabled = from.nightPushEnabled;
    to.blood_active = from.blood_active;
    to.locale = from.locale;
}

} // namespace

SettingsWindowPresenter::SettingsWindowPresenter(Ptr<IGameController> gameController, Ptr<IGameSettings> gameSettings,
                                                 Ptr<IGUIManager> gui, Ptr<INotificationCenter> notificationCenter,
                                                 Ptr<ILocalization> localization,
                                                 Ptr<IGameSettingsServer> serverSettings,
                                                 Ptr<IAuthenticationProvider> authentication)
    : _gameController(gameController),
      _gameSettings(gameSettings),
      _notificationCenter(notificationCenter),
      _localization(localization),
      _authentication(authentication),
      _view(gui->loadWindow<SettingsWindow>()),
      _changingSettings(gameSettings->settings()->Clone()),
      _changingRemoteSettings(gameSettings->remote()),
      _chosenLocale(localization->currentLocale()) {
    // Handlers are attached before show(), so the window never appears with a dead button.
    _view->onApply += bind(this, &SettingsWindowPresenter::apply);
    _view->onClosing += bind(this, &SettingsWindowPresenter::restoreVolumes);
    addDeviceRows();
    addLanguageRow();
    addAccountRow();
    addProfileRows();
    addSwitch("blood_active", _changingSettings->blood_active,
              bind(this, [this](bool isOn) { _changingSettings->blood_active = isOn; }));
    _view->showFooter();
    // Only the exact value 1 shows the agreement; any other number hides it.
    _view->setUserAgrVisible(serverSettings->settings()->show_user_agr_in_settings == 1,
                             service<ISettings>()->serviceSettings()->legalUrl);
    _view->show();
}

// Turns a yes/no setting into a two-position toggle where index 0 is off and index 1 is on.
// Values, when given, must therefore name the off state first: with "locked", "open", picking
// "open" is index 1 and calls onChosen(true).
void SettingsWindowPresenter::addSwitch(const std::string& name, bool isOn, Action<bool> onChosen,
                                        List<std::string> values) {
    _view->showToggle(
        {describedRow(name), std::move(values), isOn ? 1 : 0, [onChosen](int index) { onChosen(index == 1); }});
}

void SettingsWindowPresenter::addDeviceRows() {
    // The handlers hold this pointer to the clone instead of the presenter; it is the same record
    // that apply() later reads.
    const Ptr<GameSettingsLocal> local = _changingSettings;
    addSwitch("music_enabled", local->music_enabled, [local](bool isOn) {
        local->music_enabled = isOn;
        // Heard immediately, though nothing is stored yet; restoreVolumes() takes it back if the
        // choice is not applied.
        AudioHelper::changeMusicVolume(volume(isOn));
    });
    addSwitch("sound_fx_enabled", local->sound_fx_enabled, [local](bool isOn) {
        local->sound_fx_enabled = isOn;
        AudioHelper::changeSFXVolume(volume(isOn));
    });
    // The cast is right only while the enumeration's values run from 0 without gaps: index 2
    // becomes the quality whose value is 2.
    const auto chooseQuality = [local](int index) { local->graphics_quality = static_cast<Quality>(index); };
    // One tab per quality, in the enumeration's order, so that the index chosen is the quality's own value.
    const List<std::string> qualities =
        enumValues<Quality>().map([](Quality quality) { return text::toLower(enumName(quality)); });
    _view->showToggle({{"graphics_quality", {}}, qualities, static_cast<int>(local->graphics_quality), chooseQuality});
    addSwitch("push_notifications", local->pushNotifications, bind(this, &SettingsWindowPresenter::changePush));
    addSwitch("night_push_enabled", local->nightPushEnabled, [local](bool isOn) { local->nightPushEnabled = isOn; });
}

void SettingsWindowPresenter::addLanguageRow() {
    // A locale whose texts are not whole would show English in places, so it is not offered until it is.
    const List<std::string> locales = _localization->finishedLocales();
    // The handler keeps its own copy of the list, so an index always refers to the locales the
    // dropdown was built with.
    const auto choose = [this, locales](int index) { _chosenLocale = locales[index]; };
    // A current locale missing from the finished ones has no index, and max() then selects the
    // first entry. That is display only: _chosenLocale keeps the current locale until the player
    // picks another, so apply() sees no change.
    _view->showDropdown({describedRow("language"), locales, std::max(locales.indexOf(_chosenLocale), 0), "language",
                         bind(this, choose)});
}

void SettingsWindowPresenter::addAccountRow() {
    // Beside "Sign out", the row tells that the progress is kept, rather than asking to sign in.
    const SettingsItem::Parameters row{"google_play_games",
                                       isSignedIn() ? "google_play_games/signed_in" : "google_play_games/description"};
    _view->showButton({row, "google_play_icon",
                       isSignedIn() ? GUIConstant::ButtonWarning() : GUIConstant::ButtonAction(),
                       isSignedIn() ? kSignOutKey : kSignInKey, bind(this, &SettingsWindowPresenter::switchAccount)});
}

void SettingsWindowPresenter::addProfileRows() {
    // Off comes first, as addSwitch() expects: index 0 is "locked", index 1 is "open".
    const List<std::string> access{"locked", "open"};
    addSwitch("profile_visibility", _changingRemoteSettings.profileVisible,
              bind(this, [this](bool isOpen) { _changingRemoteSettings.profileVisible = isOpen; }), access);
    addSwitch("clan_tag", _changingRemoteSettings.showClanTag,
              bind(this, [this](bool isOn) { _changingRemoteSettings.showClanTag = isOn; }));
    // The setting is a lock while the switch means open, so it is negated both ways. A lock of
    // true shows index 0, "locked"; choosing "open" passes true and stores a lock of false.
    addSwitch("profile_search_visibility", !_changingRemoteSettings.profileSearchLock,
              bind(this, [this](bool isOpen) { _changingRemoteSettings.profileSearchLock = !isOpen; }), access);
    addSwitch("vips_visibility", _changingRemoteSettings.showVIP,
              bind(this, [this](bool isOn) { _changingRemoteSettings.showVIP = isOn; }));
}

// The value before the change is read and replaced in one step; nothing else needs the previous push state.
void SettingsWindowPresenter::changePush(bool isOn) {
    // Choosing the position already set ends here, so neither the message nor the event is
    // repeated.
    if (std::exchange(_changingSettings->pushNotifications, isOn) == isOn) {
        return;
    }
    // Only informs the player: the setting stays on and the event below is still sent.
    if (isOn && _notificationCenter->isNotificationsDisabled()) {
        MessageBoxWindow::showMessage(kNotificationsOffKey);
    }
    // Sent at the moment of switching, so it counts even when the window is later closed without
    // applying.
    const List<EventField> fields{
        {"reason", EventFieldType::td16, isOn ? "push_enabled_from_settings" : "push_disabled_from_settings"}};
    service<IStat>()->sendEvent({StatEventType::push_notification, fields}, {FieldGroups::Global});
}

bool SettingsWindowPresenter::isSignedIn() const {
    return _authentication->authenticated() == true;
}

// Asks for the sign-in state again at the press instead of relying on the one the row was drawn
// with. The window closes without apply(), so pending edits are dropped.
void SettingsWindowPresenter::switchAccount() {
    _view->close();
    if (isSignedIn()) {
        _authentication->logout();
    } else {
        // The callback keeps the game controller itself and not the presenter, because the window
        // is already closed by the time it can run.
        _authentication->authenticate([game = _gameController] { game->restartTheGame(true, "User changed"); });
    }
}

void SettingsWindowPresenter::apply() {
    const Ptr<GameSettingsLocal> stored = _gameSettings->settings();
    // Compared before copyEditedFields(), after which both records hold the same quality and the
    // change could no longer be seen.
    const bool qualityChanged = _changingSettings->graphics_quality != stored->graphics_quality;
    // Not compared with the profile's, which may have been chosen on another device.
    const bool localeChanged = _chosenLocale != _localization->currentLocale();
    if (localeChanged) {
        // Both records take the locale only on a real change; otherwise the remote one keeps what
        // it had, even if it differs from this device's.
        _changingSettings->locale = _chosenLocale;
        _changingRemoteSettings.locale = _chosenLocale;
        _localization->setLocale(_chosenLocale, false, false);
    }
    // Copied into the existing record before close(), because restoreVolumes() reads that record.
    // With the old values still there, music just switched off would come back on.
    copyEditedFields(*_changingSettings, *stored);
    _gameSettings->setRemote(_changingRemoteSettings);
    _gameSettings->save();
    _view->close();
    // Reads the stored record, which by now holds the new choice.
    _gameController->setPushNotificationAvailability(stored->pushNotifications);
    // The other settings take effect without a restart. It comes last, once everything has been
    // saved.
    if (localeChanged || qualityChanged) {
        _gameController->restartTheGame(false, "save_settings");
    }
}

// Undoes volume changes that were tried but not applied: with music stored as on and switched off
// in the window, closing returns it from 0 to 1. After apply() the record already has the new
// values, so the same calls merely confirm them.
void SettingsWindowPresenter::restoreVolumes() {
    AudioHelper::changeMusicVolume(volume(_gameSettings->settings()->music_enabled));
    AudioHelper::changeSFXVolume(volume(_gameSettings->settings()->sound_fx_enabled));
}

} // namespace tw
