#include "game/startup/resources/BundlePhase.h"

#include "base/Text.h"
#include "engine/ui/Text.h"
#include "game/core/settings/ISettings.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/platform/InitStatHelper.h"
#include "game/platform/stat/IStat.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/downloads/BulkDownload.h"
#include "game/startup/resources/BundlesDownloader.h"
#include "game/startup/resources/ResourceManagerHost.h"

namespace tw {
namespace {

/// The stretch of the splash screen's bar that the bundles fill, after the data files.
constexpr float kBundlesProgress = 0.45f;

void reportStep(const List<Json>& fields) {
    InitStatHelper::sendEvent(InitStatHelper::InitStep::run_step_client_bundles, fields);
}

} // namespace

BundlePhase::BundlePhase(Ptr<IBundlesDownloader> downloader, Ptr<IGameEffects> effects, Ptr<ILocalization> localization,
                         Ptr<ISettings> settings)
    : _downloader(std::move(downloader)),
      _effects(std::move(effects)),
      _localization(std::move(localization)),
      _settings(std::move(settings)) {}

Routine BundlePhase::run(Request request) {
    const bool hadSplashScreen = static_cast<bool>(SplashScreen::current());
    if (_downloader->loadBundlesPart(request.bundlesPart) > 0) {
        co_await waitForBundles();
    }
    if (_downloader->isError()) {
        reportStep({"status/pd", "dl_error"});
        request.onError.callIfSet();
        co_return;
    }
    // Also when nothing had to be loaded: the bundles were there already, and the part is the player's all the same.
    // Not after a failure, though: the part is not loaded, and the next start must ask for it again.
    request.onLoaded.callIfSet();
    reportStep({"part/pd", request.bundlesPart, "status/pd", "dl_finish"});
    if (const Ref<SplashScreen> splash = SplashScreen::current()) {
        splash->lowerHelpButton();
    }
    if (request.showFader) {
        co_await faderAppear();
    }
    if (!hadSplashScreen || request.removeSplashScreenAfterDownload) {
        removeSplashScreen();
    }
    request.onDone();
}

Routine BundlePhase::waitForBundles() {
    _isResourceDownloaded = true;
    SplashScreen::show();
    _downloader->onProgress += bindWeak(this, &BundlePhase::bundlesLoadProgress);
    _currentLoadedBundles.clear();
    // Only the listed bundles are kept, for their sizes: nothing reads which of them are downloads.
    for (const std::string& path : _downloader->filesToLoad()) {
        // By the whole path: a part of it would take "base/maps_hd" for "base/maps".
        if (const int entry = BulkDownload::findTaskByName(_filteredFiles, "/" + path); entry >= 0) {
            _currentLoadedBundles.set(path, {_filteredFiles[entry].fileSize});
        }
    }
    const auto hidden = make<WaitForSignal>();
    _effects->hideFaders({}, [hidden] { hidden->signal(); });
    co_await hidden;
    co_await _downloader->waitForTasks();
    endWaiting();
}

void BundlePhase::endWaiting() {
    _downloader->onProgress.removeAll(this);
    _isResourceDownloaded = false;
}

void BundlePhase::removeSplashScreen() const {
    if (const Ref<SplashScreen> splash = SplashScreen::current(); splash && !_isResourceDownloaded) {
        splash->Destroy();
    }
}

// Without a fader on the screen the effects call back at once, so the wait is ready as soon as it is made and costs
// the routine nothing, as no wait would.
Ptr<ICoroutineInstruction> BundlePhase::faderAppear() const {
    const auto shown = make<WaitForSignal>();
    _effects->showFader(
        true, {}, [shown] { shown->signal(); }, true);
    return shown;
}

void BundlePhase::bundlesLoadProgress(const std::string& bundlePath, float progress, bool, bool isLocalBundle) {
    const float share = loadedShare();
    // Kept by the whole server path, so the lookup is exact: see `waitForBundles`.
    if (Share* current = _currentLoadedBundles.find(ResourceManagerHost::BundlesBasePath + bundlePath)) {
        current->fraction = std::clamp(progress, 0.0f, 1.0f);
    }
    const Ref<SplashScreen> splash = SplashScreen::current();
    if (!splash) {
        return;
    }
    splash->setProgress(SplashScreen::kDataFilesProgress + kBundlesProgress * share);
    splash->downloadedSize->object()->setActive(false);

    const List<std::string> segments = text::split(bundlePath, '/');
    const std::string name = segments.hasIndex(1) ? segments[1] : "";
    const StringMap<std::string>* labels = _settings->loadingLabels();
    if (!segments.hasIndex(1)) {
        splash->progressBarLabel->setText("");
    } else if (const std::string* key = labels ? labels->find(name) : nullptr) {
        splash->progressBarLabel->setText((isLocalBundle ? "" : " ") + _localization->localizedOrKey(*key));
    }
    if (name == BundlesDownloader::FontsBundleLevel) {
        GUIUtils::initFontLocalization(splash, true);
    }
}

float BundlePhase::loadedShare() const {
    float loaded = 0;
    float total = 0;
    for (const auto& [path, share] : _currentLoadedBundles) {
        loaded += static_cast<float>(share.fileSize) * share.fraction;
        total += static_cast<float>(share.fileSize);
    }
    return total > 0 ? loaded / total : 0;
}

void BundlePhase::sendBundlePhase(IStat& stat, bool isStart, const std::string& bundlesPack, int time) {
    List<EventField> fields{{"step", EventFieldType::pd, "bundles_loaded"},
                            {"phase_step", EventFieldType::pd, isStart ? "start" : "finish"},
                            {"bundle_pack", EventFieldType::pd16, bundlesPack}};
    if (time > 0) {
        fields.emplace_back("time", EventFieldType::ui32, time);
    }
    stat.sendEvent({StatEventType::bundle_load, fields}, {FieldGroups::Global});
}

} // namespace tw
