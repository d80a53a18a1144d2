#pragma once

#include "base/Routine.h"
#include "game/core/settings/ISettings.h"
#include "game/startup/downloads/BulkDownloaderTask.h"

namespace tw {

class BackEndFinder;
class DataFiles;
class GameController;
class IAuthenticationProvider;
class IBulkDownload;
class IBulkDownloadTaskDownloader;
class IBundlesDownloader;
class IEventDispatcher;
class ILocalization;
class ILog;
class IServer;
class IWritableStorage;
class Json;
struct SocialApplication;

/// One run from the bootstrap screen to a connected game, as a list of stages. A stage that fails shows why and ends
/// the run; the dialog's button then starts a new one from the top.
class StartupRoutine : public virtual Object {
public:
    /// The configuration that asks a router for its servers.
    static constexpr char kAutoServer[] = "auto-server";

    StartupRoutine(Ptr<ILog> log, Ptr<ISettings> settings, Ptr<IWritableStorage> storage, Ptr<IEventDispatcher> bus,
                   Ptr<IServer> server, Ptr<ILocalization> localization, Ptr<IAuthenticationProvider> signIn,
                   Ptr<IBundlesDownloader> bundles, GameController* controller);
    ~StartupRoutine() override;

    Routine run();

    /// A time of the login answer: its text read as a whole number, or the number itself; 0 for any other value.
    static std::int64_t timeStampOf(const Json& value);

private:
    // StartupRoutine.cpp
    void begin();
    void finish();
    Routine askConsent();
    Routine showConsentWindow();
    Routine signIn();
    Routine findBackEnd();
    void readMeta(const std::string& staticHost);
    void adoptConfiguration(const Ptr<ISettings::Configuration>& configuration);
    Routine logIn();
    void onLoggedIn(const Ptr<SocialApplication>& answer);
    void onLoginFailed(const std::string& error);
    void applyLoginAnswer();
    bool checkBan(std::int64_t banExpireAt, bool banIsPermanent, const std::string& banReason);
    void purgeAfterServerChange();
    void failWith(const List<std::string>& errorTexts);
    void failConnection();
    void failDownload(const std::string& error);

    // StartupRoutineDownloads.cpp
    Routine fetchVersions();
    Routine validateFiles();
    Routine downloadData();
    Routine downloadArchive(Ptr<IBulkDownload> download, VersionsList resources, FolderMap folders);
    Routine fetchFiles(Ptr<IBulkDownload> download, VersionsList files, FolderMap folders);
    void failData(const std::string& error);
    void onBulkDownloadProgress(float progress) const;
    void reloadData() const;
    Routine loadBundles();
    Routine startBackgroundDownload();

    Ptr<ILog> _log;
    Ptr<ISettings> _settings;
    Ptr<IWritableStorage> _storage;
    Ptr<IEventDispatcher> _bus;
    Ptr<IServer> _server;
    Ptr<ILocalization> _localization;
    Ptr<IAuthenticationProvider> _signIn;
    Ptr<IBundlesDownloader> _bundles;
    Ptr<GameController> _controller;
    Ptr<BackEndFinder> _backEnd;
    Ptr<DataFiles> _dataFiles;
    Ptr<IBulkDownloadTaskDownloader> _lists;

    Ptr<SocialApplication> _login;
    /// Empty outside an A/B test.
    std::string _abTestPath;
    /// The server's files, after the A/B test has had its say.
    VersionsList _filteredFiles;
    bool _failed = false;
};

} // namespace tw
