// The order of the stages, and those up to the login.
#include "game/startup/StartupRoutine.h"

#include "base/Text.h"
#include "game/core/Utils.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/platform/IAuthenticationProvider.h"
#include "game/platform/InitStatHelper.h"
#include "game/platform/PhoneUtility.h"
#include "game/platform/stat/IStat.h"
#include "game/profile/dialogs/ClientTooOldWindow.h"
#include "game/profile/dialogs/GDPRWindow.h"
#include "game/server/IServer.h"
#include "game/server/IServerTime.h"
#include "game/server/Quern.h"
#include "game/server/login/SocialApplication.h"
#include "game/startup/BackEndFinder.h"
#include "game/startup/GameController.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/downloads/BulkDownload.h"
#include "game/startup/downloads/DataFiles.h"
#include "game/startup/resources/BundlesDownloader.h"
#include "game/store/purchases/IStoreBinding.h"

namespace tw {
namespace {

using enum InitStatHelper::InitStep;

constexpr const char* LogTag = GameController::LogTag;
constexpr char kConsentFlag[] = "localsave/flag_gdrpChecked";
constexpr char kRegisteredFlag[] = "localsave/flag_RegisteredQuernSended";
constexpr char ResourcesSourceFilePath[] = "localsave/resourcesSource.txt";
constexpr char kMaintenanceText[] = "error/maintenance";

constexpr int kStoreWaitMilliseconds = 5000;
constexpr int SocialAuthenticationTimeout = 5;
constexpr int kMaintenanceCode = 101;
constexpr int kClientTooOldCode = 102;

// The bits of the consent answer's payload.
constexpr int kShowAgreeCheck = 1 << 3;
// A payload of 10 is 1010 in binary: bits 3 and 1 are set, so the agree check and the privacy part
// show and the use agreement does not.
constexpr int kShowUseAgreement = 1 << 2;
constexpr int kShowPrivacy = 1 << 1;

// The store's own currency, whatever runs the client: there is no editor that would need a currency made up.
std::optional<std::string> storeCurrency() {
    const List<StoreProduct>& products = service<IStoreBinding>()->getProducts();
    // An empty product list gives no currency, which askConsent() reads as a sign to go on
    // waiting; otherwise the first product speaks for the whole store.
    return products.empty() ? std::nullopt : std::optional(products.front().currency);
}

} // namespace

// DataFiles is built from the members _log and _storage, since the parameters have been moved from
// by then. Members are initialised in the order of their declaration, so in the header those two
// must stay above _dataFiles.
StartupRoutine::StartupRoutine(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IWritableStorage> storage,
                               Ptr<IEventDispatcher> bus, Ptr<IServer> server, Ptr<ILocalization> localization,
                               Ptr<IAuthenticationProvider> signIn, Ptr<IBundlesDownloader> bundles,
                               GameController* controller)
    : _log(std::move(log)),
      _settings(std::move(settings)),
      _storage(std::move(storage)),
      _bus(std::move(bus)),
      _server(std::move(server)),
      _localization(std::move(localization)),
      _signIn(std::move(signIn)),
      _bundles(std::move(bundles)),
      _controller(controller),
      _backEnd(IoCHelper::instantiate<BackEndFinder>()),
      _dataFiles(make<DataFiles>(_log, _storage)),
      _lists(service<ISmartFactory<IBulkDownloadTaskDownloader>>()->create()) {}

// Defined here instead of in the header, which knows classes such as BackEndFinder and DataFiles
// only by forward declaration.
StartupRoutine::~StartupRoutine() = default;

// Awaits the stages one after another. A stage reports failure by setting _failed after it has
// dealt with its own dialog, so the loop only has to stop; finish() is reached when no stage has
// failed or thrown.
Routine StartupRoutine::run() {
    // The order carries data: findBackEnd() settles the server configuration, and logIn() stores
    // the answer in _login, then purges files of another server type before the stages that
    // validate and download data.
    static constexpr Routine (StartupRoutine::*kStages[])() = {
        &StartupRoutine::askConsent,   &StartupRoutine::signIn,        &StartupRoutine::findBackEnd,
        &StartupRoutine::logIn,        &StartupRoutine::fetchVersions, &StartupRoutine::validateFiles,
        &StartupRoutine::downloadData, &StartupRoutine::loadBundles,   &StartupRoutine::startBackgroundDownload,
    };
    begin();
    try {
        for (const auto stage : kStages) {
            co_await (this->*stage)();
            if (_failed) {
                co_return;
            }
        }
    } catch (const std::exception& fault) {
        // Malformed answers and data must not leave the player before a bar that never moves.
        _log->LogErrorFormat(LogTag, "Start-up failed: {0}", fault.what());
        failDownload(fault.what());
        co_return;
    }
    finish();
}

// The bundle cache keeps archives as they arrive, so there is no compression of it to switch off.
void StartupRoutine::begin() {
    service<IGameEffects>()->hideFaders();
    SplashScreen::show();
    InitStatHelper::sendEvent(run_step_client_start_up);
    // Marks the run as loading. finish() and failDownload() take the mark back, while failWith()
    // and failConnection() leave it set.
    _controller->setPreparingResources(true);
    PhoneUtility::setCanSleep(false);
}

void StartupRoutine::finish() {
    // Cleared before the event goes out, so that a listener that asks the controller finds loading
    // over.
    _controller->setPreparingResources(false);
    _bus->executeEvent(IGameController::EventFinishedLoading);
    PhoneUtility::setCanSleep(true);
    AudioHelper::loadAudioGroup(AudioHelper::DefaultGUISoundPath);
    _server->connect();
}

Routine StartupRoutine::askConsent() {
    // The flag is written at the end, after a usable answer and, where the window is needed, the
    // player's acceptance. A run that stops earlier leaves no flag, and the next one asks again.
    if (_storage->fileExists(kConsentFlag)) {
        co_return;
    }
    // The consent request carries the store's currency, so products get up to five seconds to
    // arrive. After that the request goes out without a known currency instead of holding up the
    // start.
    const auto products = make<WaitForCondition>([] { return storeCurrency().has_value(); }, kStoreWaitMilliseconds);
    co_await products;
    const std::string currency = storeCurrency().value_or("");
    co_await _backEnd->askConsent(currency);
    // No router answered, or one answered without its flag: either way nothing says whether to ask.
    if (!_backEnd->answer()["gdpr"].isBool()) {
        failConnection();
        co_return;
    }
    if (_backEnd->answer()["gdpr"].asBool()) {
        co_await showConsentWindow();
    }
    _storage->writeText(kConsentFlag, "");
}

Routine StartupRoutine::showConsentWindow() {
    // A missing payload reads as 0, which switches off all three optional parts of the window.
    const int payload = _backEnd->answer()["payload"].intOr(0);
    const auto accepted = make<WaitForSignal>();
    const Ref<GDPRWindow> window = service<IGUIManager>()->loadWindow<GDPRWindow>();
    // The handler captures the signal by value and not this run, so a click that arrives late does
    // not reach into a run that has ended.
    window->onApplyClick += [accepted] { accepted->signal(); };
    window->show((payload & kShowAgreeCheck) != 0, (payload & kShowUseAgreement) != 0, (payload & kShowPrivacy) != 0,
                 _backEnd->answer()["term_of_use"].stringOr(""));
    // There is no time limit here: start-up stands still until the player accepts.
    co_await accepted;
}

// Gives the platform's sign-in a limited time. Neither a timeout nor missing data sets _failed;
// the timeout is logged and reported, and the run goes on to find its servers.
Routine StartupRoutine::signIn() {
    if (service<IGameSettings>()->settings()->googlePlayAskAuth) {
        _signIn->authenticate({});
    }
    SplashScreen::show()->showHelpButtonWithDelay();
    // Verification data is asked for only when the provider does not hold the server's
    // authentication data yet.
    if (!_signIn->serverAuthenticationData()) {
        _signIn->getVerificationData({}, {});
    }
    _log->Log(LogTag, "Waiting for social authentication...");
    InitStatHelper::sendEvent(run_step_client_gc_auth, {"status", "rqst"});
    const Ptr<IWaitWithTimeout> wait = _signIn->waitForAuthentication(SocialAuthenticationTimeout);
    co_await wait;
    if (wait && wait->timeout()) {
        InitStatHelper::sendEvent(run_step_client_gc_auth, {"status", "timeout"});
        _log->Log(LogTag, "Social authentication timeout!");
    }
}

// Takes one of two ways. A configuration chosen by name is adopted from the packaged list without
// asking a router; "auto-server" asks the router for a route, then the back end that the route
// names for its meta data.
Routine StartupRoutine::findBackEnd() {
    const std::string name = _settings->serverConfigurationName();
    if (name != kAutoServer) {
        adoptConfiguration(_settings->serverConfigurations()->configurations.at(name));
        co_return;
    }
    InitStatHelper::sendEvent(run_step_client_routed, {"status/pd", "rqst"});
    co_await _backEnd->askRoute();
    if (!_backEnd->isAnswered()) {
        InitStatHelper::sendEvent(run_step_client_routed, {"status/pd", "fail"});
        failConnection();
        co_return;
    }
    // A copy, because the answer to askMeta() takes the place of this one, and static_host is read
    // from the route after that.
    const Json route = _backEnd->answer();
    if (const std::string realm = route["realm"].stringOr(""); !realm.empty()) {
        InitStatHelper::setRealm(realm);
    }
    InitStatHelper::sendEvent(run_step_client_routed, {"status/pd", "rcpt"});

    InitStatHelper::sendEvent(run_step_client_meta, {"status/pd", "rqst"});
    const std::string backend = route["backend"].stringOr("");
    co_await _backEnd->askMeta(backend);
    // A bad result changes only the event. readMeta() runs either way, since the answer may hold
    // the code that says why, such as maintenance.
    InitStatHelper::sendEvent(run_step_client_meta, {"status/pd", _backEnd->hasGoodResult() ? "rcpt" : "fail"});
    readMeta(route["static_host"].stringOr(""));
}

void StartupRoutine::readMeta(const std::string& staticHost) {
    const Json& meta = _backEnd->answer();
    const int code = meta["code"].intOr(0);
    // The known codes come before the general check below, which treats the presence of a code or
    // a message as a lost connection. So 101 shows the maintenance text and 102 the window for old
    // clients, while a code of 7 ends in failConnection(); with the checks swapped, all three
    // would.
    if (code == kMaintenanceCode) {
        return failWith({kMaintenanceText});
    }
    if (code == kClientTooOldCode || meta["message"].stringOr("") == "client_version_too_old") {
        _failed = true;
        return service<IGUIManager>()->loadWindow<ClientTooOldWindow>()->show();
    }
    if (!_backEnd->isAnswered() || meta.contains("code") || meta.contains("message")) {
        return failConnection();
    }
    const std::string name = meta["meta"]["configurationName"].stringOr("");
    _controller->session().currentServerConfiguration = name;
    const Ptr<ISettings::Configuration> configuration = _backEnd->configuration();
    if (!configuration) {
        // Like every failure before the login, this one leaves the run marked as loading, so that a resume keeps
        // the dialog rather than starting a new run behind it.
        _log->LogError(LogTag, meta.dump());
        _failed = true;
        _controller->onBulkDownloadFailed(meta.dump());
        PhoneUtility::setCanSleep(true);
        return;
    }
    const auto& packaged = _settings->serverConfigurations()->configurations;
    // The name of the statistics project comes from the packaged configuration with the same name,
    // or from the "auto-server" one if there is none. The fallback is evaluated in both cases, so
    // the packaged list needs that entry even when the name is found.
    configuration->statProjectName = packaged.get(name, packaged.at(kAutoServer))->statProjectName;
    configuration->fileServer = format("https://{0}", staticHost);
    _log->setMute(_log->mute() || _controller->isProdServer());
    service<IStat>()->setProject(configuration->statProjectName);
    adoptConfiguration(configuration);
}

void StartupRoutine::adoptConfiguration(const Ptr<ISettings::Configuration>& configuration) {
    const Ptr<LocalSettings> local = _settings->localSettings();
    _settings->setServerConfiguration(configuration);
    // Joined by "or" with the present state, here and in readMeta(), so a log that is already
    // muted stays muted even if muteLog is false.
    _log->setMute(_log->mute() || local->muteLog);
    const std::string name = _settings->serverConfigurationName();
    _log->LogFormat(LogTag, "client version: {0}, server configuration: {1}, server type: {2}", local->clientVersion,
                    name, BackEndFinder::getServerType(configuration->lobbyServer));
    // With a configuration chosen by name the session counts as socially authenticated without a
    // sign-in; under "auto-server" it depends on whether the provider has data for the server.
    _controller->session().isSocialAuthentificated = name != kAutoServer || _signIn->serverAuthenticationData();
}

Routine StartupRoutine::logIn() {
    InitStatHelper::sendEvent(run_step_client_application, {"status/pd", "rqst"});
    // The callbacks hold only the wait, so an answer that comes after a restart finds no run to act on.
    const auto outcome = make<Future<Ptr<SocialApplication>>>();
    // doneWithError() takes no text, so the error travels beside the future in a string that both
    // lambda and routine share. It is filled before the future completes, because the routine
    // reads it once it resumes.
    const auto error = std::make_shared<std::string>();
    _server->socialAuthentication(
        true, [outcome](const Ptr<SocialApplication>& answer) { outcome->done(answer); },
        [outcome, error](const std::string& text) {
            *error = text;
            outcome->doneWithError();
        });
    // The flag file keeps this from being sent again. It goes out with the first login attempt,
    // whether or not that login then succeeds.
    if (!_storage->fileExists(kRegisteredFlag)) {
        Quern::SendErrorToQuern("Registered");
        _storage->writeText(kRegisteredFlag, "");
    }
    co_await outcome;
    if (outcome->error()) {
        onLoginFailed(*error);
    } else {
        // onLoggedIn() has to come first: it sets _login, which applyLoginAnswer() reads
        // throughout.
        onLoggedIn(outcome->result());
        applyLoginAnswer();
    }
}

// The text "1700000000" and the number 1700000000 give the same result; "soon", null and 1.5 all
// give 0.
std::int64_t StartupRoutine::timeStampOf(const Json& value) {
    if (value.isString()) {
        return text::tryParseLong(value.text()).value_or(0);
    }
    return value.isInteger() ? value.asLong() : 0;
}

// Copies the answer into the controller's session, then sets the locale and the statistics fields
// from it. The answer itself stays in _login for later steps.
void StartupRoutine::onLoggedIn(const Ptr<SocialApplication>& answer) {
    _login = answer;
    GameController::Session& session = _controller->session();
    session.userId = std::to_string(answer->userId);
    session.version = answer->version;
    session.sessionNumber = answer->sessionNumber;
    session.regDate = timeStampOf(answer->regdate);
    session.nowDate = timeStampOf(answer->nowdate);
    session.paidType = answer->paidType;
    session.userCountry = answer->userCountry;
    session.subscriptionAvailable = answer->subscriptionAvailable;
    session.useOndrelHelp = answer->useOndrelHelp;

    // The player's locale: an additional one, when set, wins over the main one.
    const std::string& preferred = answer->user_additional_locale;
    _localization->setLocale(preferred.empty() ? answer->user_locale : preferred, false, true);
    // Set before the event below, so that the event can carry the player's fields. The statistics
    // count the session one higher than the session object does: an answer of 4 is stored as 4 and
    // reported as 5.
    InitStatHelper::addAdditionalFields(session.userId, answer->sessionNumber + 1, answer->regdate, answer->partner,
                                        answer->login_partner, _settings->localSettings()->clientVersion);
    InitStatHelper::sendEvent(run_step_client_application, {"status/pd", "rcpt"});
    if (answer->survival_user) {
        _bus->executeEvent(GlobalEventsName::CustomThirdpartyEvent, "expected_loyal");
    }
}

void StartupRoutine::onLoginFailed(const std::string& error) {
    InitStatHelper::sendEvent(run_step_client_application, {"status/pd", "fail", "error/s", error});
    // The code arrives as text and is compared as text: exactly "101" means maintenance, and other
    // errors go to onAuthenticationFailed().
    if (error == std::to_string(kMaintenanceCode)) {
        _controller->showSingleFatalErrorDialog({kMaintenanceText});
    } else {
        _controller->onAuthenticationFailed();
    }
    _log->LogErrorFormat(LogTag, "Social authentication error: {0}", error);
    PhoneUtility::setCanSleep(true);
    _failed = true;
}

// Checks the ban first, so a banned player's files and settings stay as they are. The run goes on
// writing to the log it was built with; the removal further down affects later lookups.
void StartupRoutine::applyLoginAnswer() {
    if (checkBan(_login->banExpireAt, _login->banIsPermanent, _login->banReason)) {
        _failed = true;
        return;
    }
    // Only the value 1 asks for a rewrite, which drops both the asset bundles and the data
    // dictionaries.
    if (_login->dataRewrite == 1) {
        _log->LogFormat(LogTag, "Receive data_rewrite: {0}", _login->dataRewrite);
        _controller->cleanBundles();
        _dataFiles->cleanDicts();
    }
    _controller->session().currentBundlesPart = _login->bundlePart;
    _log->LogFormat(LogTag, "Bundles part: {0}", _login->bundlePart);
    if (!_login->overrideCfg.isNull()) {
        _log->LogFormat(LogTag, "Merging local config with server's: {0}", _login->overrideCfg.dump());
        _settings->mergeSettings(_login->overrideCfg);
    }
    if (const Ptr<LocalSettings> local = _settings->localSettings(); local->remoteLogEnabled) {
        _log->LogFormat(LogTag, "Remote log host: {0}", local->remoteLogHost);
    }
    // The next lookup builds a log from the merged settings.
    TheGame::ioc().remove<ILog>();
    // Reads the lobby server from the settings, so it follows the merge, which may have changed
    // them.
    purgeAfterServerChange();
}

bool StartupRoutine::checkBan(std::int64_t banExpireAt, bool banIsPermanent, const std::string& banReason) {
    constexpr char kBanText[] = "dialog/message/description/user_is_banned_detailed";
    const Ptr<IServerTime> time = service<IServerTime>();
    // The ban ends at the very second it names: with banExpireAt 1000 the player is kept out at
    // 999 and let in at 1000. A value of 0 means no ban unless the permanent flag is set, which
    // wins over the time.
    if (!banIsPermanent && time->nowTimestamp() >= banExpireAt) {
        return false;
    }
    const std::string reason = _localization->localizedOrKey("dialog/message/description/ban_reason", banReason);
    // A ban with an end shows the time that is left, not the date: the expiry minus the server's
    // present time, cut to one word.
    const std::string duration =
        banIsPermanent ? _localization->localizedOrKey("dialog/message/description/ban_time_permanent")
                       : TimeFormatter::formatTimeOneWord(Utils::unixTimeStampToDateTime(banExpireAt) - time->now());
    _controller->showSingleFatalErrorDialog({format(_localization->localizedOrKey(kBanText), reason, duration)},
                                            kBanText);
    return true;
}

// Compares the server type with the one recorded by the last purge. If they match, the local files
// stay; otherwise the unprotected files, the download catalogue and the resource cache go, so that
// data of two servers does not mix.
void StartupRoutine::purgeAfterServerChange() {
    const std::string serverType = BackEndFinder::getServerType(_settings->serverConfiguration()->lobbyServer);
    if (_storage->readText(ResourcesSourceFilePath) == serverType) {
        return;
    }
    const List<std::string> files = _dataFiles->unprotectedFiles();
    _log->LogFormat(LogTag, "Server changed. {0} files will be deleted and asset bundle cache will be cleared.",
                    files.count());
    for (const std::string& file : files) {
        _storage->removeFile(file);
    }
    _storage->removeFile(IBulkDownload::CatalogFile);
    service<IResourceManager>()->clearCache();
    // Recorded last: if the purge is interrupted, the old record still differs and the next run
    // purges again.
    _storage->writeText(ResourcesSourceFilePath, serverType);
}

// Ends the run with a fatal dialog. Callers have to return afterwards, as this only sets the flag
// that run() looks at once the stage is over.
void StartupRoutine::failWith(const List<std::string>& errorTexts) {
    _failed = true;
    _controller->showSingleFatalErrorDialog(errorTexts);
}

void StartupRoutine::failConnection() {
    _failed = true;
    _controller->showConnectionLost();
}

// Unlike failWith() and failConnection(), this also clears the loading mark and lets the device
// sleep again. run() uses it for an exception from whichever stage threw, so it also serves faults
// that have nothing to do with a download.
void StartupRoutine::failDownload(const std::string& error) {
    _failed = true;
    _controller->onBulkDownloadFailed(error);
    _controller->setPreparingResources(false);
    PhoneUtility::setCanSleep(true);
}

} // namespace tw
