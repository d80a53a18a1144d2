#pragma once

#include "base/Delegate.h"
#include "base/Routine.h"
#include "game/startup/downloads/BulkDownloaderTask.h"

namespace tw {

class IBundlesDownloader;
class IGameEffects;
class ILocalization;
class ISettings;
class IStat;

/// The loading of one bundles part as the player sees it: the splash screen, its bar and its labels. The controller's
/// `downloadBundles` runs it, and keeps none of its state itself.
class BundlePhase : public virtual Object {
public:
    struct Request {
        std::string bundlesPart;
        /// `onLoaded` comes as soon as the part is there, `onDone` once the screen has been put right too.
        Action<> onLoaded;
        Action<> onDone;
        Action<> onError;
        bool showFader = false;
        bool removeSplashScreenAfterDownload = false;
    };

    BundlePhase(Ptr<IBundlesDownloader> downloader, Ptr<IGameEffects> effects, Ptr<ILocalization> localization,
                Ptr<ISettings> settings);

    /// The server's files in this run, whose sizes weigh the progress.
    void setServerFiles(VersionsList files) { _filteredFiles = std::move(files); }
    Routine run(Request request);
    /// Removes the splash screen, unless it is showing a download.
    void removeSplashScreen() const;
    /// Forgets a phase that a restart cut short.
    void reset() { endWaiting(); }

    /// `time` is left out unless positive.
    static void sendBundlePhase(IStat& stat, bool isStart, const std::string& bundlesPack, int time);

private:
    struct Share {
        std::int64_t fileSize = 0;
        float fraction = 0;
    };

    Routine waitForBundles();
    void endWaiting();
    Ptr<ICoroutineInstruction> faderAppear() const;
    void bundlesLoadProgress(const std::string& bundlePath, float progress, bool isDownload, bool isLocalBundle);
    float loadedShare() const;

    Ptr<IBundlesDownloader> _downloader;
    Ptr<IGameEffects> _effects;
    Ptr<ILocalization> _localization;
    Ptr<ISettings> _settings;

    VersionsList _filteredFiles;
    /// By server path.
    StringMap<Share> _currentLoadedBundles;
    bool _isResourceDownloaded = false;
};

} // namespace tw
