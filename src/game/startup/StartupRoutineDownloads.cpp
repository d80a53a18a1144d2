// The stages after the login: the data files, and the asset bundles.
#include "base/Clock.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/platform/InitStatHelper.h"
#include "game/platform/stat/IStat.h"
#include "game/server/login/SocialApplication.h"
#include "game/startup/GameController.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/StartupRoutine.h"
#include "game/startup/downloads/BulkDownload.h"
#include "game/startup/downloads/DataFiles.h"
#include "game/startup/resources/BundlePhase.h"
#include "game/startup/resources/BundlesDownloader.h"
#include "game/startup/resources/IAssetsCatalogue.h"
#include "game/startup/resources/ResourceManagerHost.h"

namespace tw {

class IBoosterScreenModel;
class IQuestLibrary;

namespace {

using enum InitStatHelper::InitStep;

constexpr const char* LogTag = GameController::LogTag;
constexpr char ABTestPathTemplate[] = "/s/ab/out/{0}/dict";
constexpr char DictArchivePathOnServer[] = "/s/dict.zip";
/// The common archive has no line in the versions list, and so no size of its own; it is held whole until unpacked.
constexpr std::int64_t MostUnlistedArchiveBytes = std::int64_t{256} << 20;
constexpr char BackgroundDownloadDialogFlag[] = "localsave/flag_backgroundDownloadDialog";
constexpr char kTutorialPart[] = "tutorial";
constexpr char kBasePart[] = "base";
constexpr int kParallelBundleLoads = 4;

/// Whether the folder holds a file that the server has since changed or dropped.
bool isStale(const VersionsList& held, const VersionsList& resources) {
    return held.any([&](const BulkDownloaderTask& file) {
        const int position = BulkDownload::findTaskByName(resources, file.fileName);
        return position < 0 || resources[position].fileRevision != file.fileRevision;
    });
}

int highestRevision(const VersionsList& files) {
    int highest = 1;
    for (const BulkDownloaderTask& file : files) {
        highest = std::max(highest, file.fileRevision);
    }
    return highest;
}

} // namespace

Routine StartupRoutine::fetchVersions() {
    const std::string url = _settings->serverConfiguration()->resourceRevisions;
    InitStatHelper::sendEvent(run_step_client_dicts, {"status/pd", "rqst"});
    _log->LogFormat(LogTag, "Downloading versions list at {0}", url);
    co_await _lists->downloadTaskAsync(url);
    InitStatHelper::sendEvent(run_step_client_dicts, {"status/pd", _lists->versionsResult() ? "rcpt" : "fail"});
    if (!_lists->versionsResult()) {
        _log->LogError(LogTag, "Can't download resource versions list!");
        failDownload("Resource version list download fail");
        co_return;
    }
    if (!_login->abTestPrefix.empty()) {
        _abTestPath = format(ABTestPathTemplate, _login->abTestPrefix);
    }
    _filteredFiles = DataFiles::filterABTestFiles(_lists->versionsResult().value(), _abTestPath);
    _log->LogFormat(LogTag, "Current dict path: {0}", DataFiles::DataPathOnServer);
}

Routine StartupRoutine::validateFiles() {
    _storage->removeLinks();
    if (_settings->localSettings()->dontCheckDataForModification) {
        co_return;
    }
    _dataFiles->removeObsoleteFiles(_filteredFiles, _abTestPath,
                                    _settings->serverConfigurations()->resourcesBaseFolders);
    InitStatHelper::sendEvent(run_step_client_validation, {"status/pd", "rqst"});
    const std::string url = _settings->serverConfiguration()->resourceChecksums;
    co_await _lists->downloadTaskAsync(url);
    InitStatHelper::sendEvent(run_step_client_validation, {"status/pd", _lists->checksumsResult() ? "rcpt" : "fail"});
    if (!_lists->checksumsResult()) {
        _log->LogError(LogTag, "Can't download resource checksum list!");
        failDownload("Checksum download failed");
        co_return;
    }
    // A damaged file is no failure of the start: it is removed without a word, and the download that follows brings
    // it again. Only data that cannot be played once it is all there is reported (`onResourceCheckFailed`).
    _dataFiles->removeDamagedFiles(_lists->checksumsResult().value());
}

Routine StartupRoutine::downloadData() {
    _log->Log(LogTag, "Downloading resources...");
    FolderMap folders = _settings->serverConfigurations()->resourcesBaseFolders;
    VersionsList listed = _filteredFiles;
    if (!_abTestPath.empty()) {
        folders.set(_abTestPath, "");
        // The test's archive is listed, but the folder never keeps it.
        listed.removeIf([&](const BulkDownloaderTask& file) { return file.fileName == _abTestPath + ".zip"; });
    }
    const List<std::string> locales{_localization->currentLocale(), service<IPlatformStuff>()->getDefaultLocale()};
    const VersionsList resources = DataFiles::allowedPathAndCurrentLocale(listed, folders, locales);
    InitStatHelper::sendEvent(run_step_client_dicts, {"status/pd", "dl_start"});

    // The one data-file downloader of the run, made where it is used: it reports to this routine's progress bar.
    const Ptr<IBulkDownload> download = service<ISmartFactory<IBulkDownload>>()->create();
    const ScopeExit dispose([download] { download->Dispose(); });
    download->onProgress += bindWeak(this, &StartupRoutine::onBulkDownloadProgress);
    if (isStale(download->versionsList(), resources)) {
        download->versionsList().clear();
        _dataFiles->cleanDicts();
    }
    if (download->versionsList().empty()) {
        co_await downloadArchive(download, resources, folders);
    } else {
        co_await fetchFiles(download, resources, folders);
    }
    if (!_failed) {
        download->saveCurrentVersions(resources);
        InitStatHelper::sendEvent(run_step_client_dicts, {"status/pd", "dl_finish"});
        _controller->receiveStoreProducts();
    }
}

// A first download takes the data files as one archive, and only the texts singly.
Routine StartupRoutine::downloadArchive(Ptr<IBulkDownload> download, VersionsList resources, FolderMap folders) {
    const auto isVariant = [this](const BulkDownloaderTask& file) {
        return !_abTestPath.empty() && text::contains(file.fileName, _abTestPath);
    };
    const std::string testArchive = _abTestPath + ".zip";
    const VersionsList& versions = _lists->versionsResult().value();
    const int testArchiveEntry = BulkDownload::findTaskByName(versions, testArchive);
    const bool hasTestArchive = testArchiveEntry >= 0;
    const std::string archive = hasTestArchive ? testArchive : DictArchivePathOnServer;
    const std::int64_t archiveSize = hasTestArchive ? versions[testArchiveEntry].fileSize : MostUnlistedArchiveBytes;

    VersionsList files = resources.filter([&](const BulkDownloaderTask& file) {
        return !text::contains(file.fileName, DataFiles::DataPathOnServer) && !isVariant(file);
    });
    files.push_back({archive, highestRevision(resources), archiveSize});
    co_await fetchFiles(download, files, folders);
    if (_failed) {
        co_return;
    }
    // A broken archive would leave "files.txt" naming files that are not there, and the next start would trust it.
    if (!_dataFiles->unpack(TaskUtils::transformToLocalPath(archive, folders))) {
        failData("Cannot unpack dicts: " + archive);
        co_return;
    }
    // The common archive holds the common versions of the test's files.
    const VersionsList variants = resources.filter(isVariant);
    if (!hasTestArchive && !variants.empty()) {
        download->onProgress.removeAll(this);
        co_await fetchFiles(download, variants, folders);
    }
}

Routine StartupRoutine::fetchFiles(Ptr<IBulkDownload> download, VersionsList files, FolderMap folders) {
    co_await download->downloadAsync(files, folders);
    if (!download->filesWithError().empty()) {
        failData(format("Cannot download dicts: {0}, ", text::join(download->filesWithError(), ", ")));
    }
}

void StartupRoutine::failData(const std::string& error) {
    InitStatHelper::sendEvent(run_step_client_dicts, {"status/pd", "dl_fail"});
    failDownload(error);
}

void StartupRoutine::onBulkDownloadProgress(float progress) const {
    _log->LogFormat(LogTag, "Bulk download: {0}", static_cast<int>(progress * 100));
    if (const Ref<SplashScreen> splash = SplashScreen::current()) {
        splash->setProgress(progress * SplashScreen::kDataFilesProgress);
    }
}

void StartupRoutine::reloadData() const {
    IIoC& ioc = TheGame::ioc();
    ioc.remove<IBoosterScreenModel>();
    // The others read their files on first use, but this one only when it is updated, so it must exist by now.
    ioc.getClass<IQuestLibrary>();
    ioc.forAll<ISimpleLibrary<>>([](const Ptr<ISimpleLibrary<>>& library) { library->update(); });
    _localization->update(false);
    service<IGameModel>()->loadGameData();
}

Routine StartupRoutine::loadBundles() {
    _log->Log(LogTag, "Loading data...");
    reloadData();
    service<IAssetsCatalogue>()->read();
    service<BundlePhase>()->setServerFiles(_filteredFiles);
    _bundles->init(BulkDownloaderTaskFilter::filesUnder(_filteredFiles, ResourceManagerHost::BundlesBasePath));

    const TimeSpan start = service<IClock>()->steady();
    BundlePhase::sendBundlePhase(*service<IStat>(), true, _controller->currentBundlesPart(), 0);
    const auto loaded = make<WaitForSignalWithError>();
    _bundles->setDownloadThreads(kParallelBundleLoads);
    _controller->downloadBundles(
        _controller->currentBundlesPart(), [loaded] { loaded->signal(); }, [loaded] { loaded->signal(true); }, false,
        false);
    co_await loaded;
    _bundles->setDownloadThreads(BundlesDownloader::DefaultDownloadThreadCount);
    if (loaded->error()) {
        failDownload("Can't connect");
        co_return;
    }
    const TimeSpan took = service<IClock>()->steady() - start;
    _log->LogFormat(LogTag, "Overall bundle load: {0}", took.toString());
    BundlePhase::sendBundlePhase(*service<IStat>(), false, _controller->currentBundlesPart(),
                                 static_cast<int>(took.wholeMilliseconds()));
    const Ref<SplashScreen> splash = SplashScreen::show();
    splash->setLabel("loading/connecting");
    splash->downloadedSize->setText("");
}

// While a newcomer plays the tutorial, the rest of the game arrives. The player is not asked first: the answer would
// always be yes, so there is no question to decline.
Routine StartupRoutine::startBackgroundDownload() {
    if (_controller->currentBundlesPart() != kTutorialPart || _storage->fileExists(BackgroundDownloadDialogFlag)) {
        co_return;
    }
    // No dialog asks the player first: the download goes on as if they had agreed, and the statistics say so.
    InitStatHelper::sendEvent(run_step_client_bundles,
                              {"part/pd", kBasePart, "reason/pd", "first_time", "status/pd", "user_rqst_yes"});
    _bundles->loadBundlesPart(kBasePart);
    _storage->writeText(BackgroundDownloadDialogFlag, "");
    const Ref<MessageBoxWindow> message = SceneObject::findOfType<MessageBoxWindow>();
    while (message) {
        co_await nextFrame;
    }
}

} // namespace tw
