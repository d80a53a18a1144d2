/*
 * Starts a run of the game: records the installation, resets what the services still hold, renews
 * the global objects and has the game controller connect. The order in whenStarted counts, since
 * connecting comes last and needs everything before it to be cleared. Restart requests from the
 * device go to the same controller.
 */
#include "game/startup/lifecycle/Bootstrap.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/DeviceIdentity.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/missions/IRegionObjectsInteractor.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/graphics/quality/IQualityManager.h"
#include "game/gui/controls/animation/AnimatorSync.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/platform/InitStatHelper.h"
#include "game/server/IClientWithUI.h"
#include "game/server/Quern.h"
#include "game/startup/GameController.h"
#include "game/startup/lifecycle/InitTheGame.h"

namespace tw {
namespace {

constexpr char kStartFlag[] = "localsave/flag_StartQuernSended";

} // namespace

TW_FIELDS(Bootstrap);
TW_FIELDS(PhoneUtilityInitializer);

void Bootstrap::whenStarted() {
    markInstallation();
    InitStatHelper::setSceneOpenedSended(false);
    AnimatorSync::reset();
    // Without local settings the run ends here, with nothing reset and no connection made, though
    // the installation is already marked.
    if (!service<ISettings>()->localSettings()) {
        service<ILog>()->Log("Bootstrap",
                             "FIRST START! Please go to Window/Local Settings Editor and type a nick name.");
        return;
    }
    service<IQualityManager>()->initManager();
    endLastRun();
    PermanentObjects::refreshGlobalGameobjects();
    Time::setTimeScale(1);
    AudioHelper::fireAudioEvent(AudioHelper::MuteSounds, AudioHelper::AudioEventType::General);
    service<IGameController>()->connect();
}

void Bootstrap::markInstallation() {
    IoCHelper::instantiate<DeviceIdentity>()->keepCopy();
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    // Only the flag's existence counts, not its content. It lies in the saves folder, which
    // DataFiles::cleanDicts spares, so emptying the data folder does not cause a second report.
    // Being written after the sending, it lets a kill in between repeat the report but not lose
    // it.
    if (!storage->fileExists(kStartFlag)) {
        Quern::SendErrorToQuern("Start");
        storage->writeText(kStartFlag, "");
    }
}

void Bootstrap::endLastRun() {
    service<IGameModeWatcher>()->reset();
    service<IRegionObjectsInteractor>()->stopInteraction();
    service<IHomeThreadHelper>()->clean();
    service<IGUIManager>()->reset();
    service<IGameController>()->reset();

    const Ptr<IGameEffects> effects = service<IGameEffects>();
    // A run can be cut short with input blocked or the bad-connection notice showing, and the next
    // would otherwise begin with them.
    effects->unblockInputFromAll();
    effects->badConnection(false, GameController::BootstrapScreen);
    service<IClientWithUI>()->endUIBlock();
}

// The message is ignored; the restart is given a fixed reason.
void PhoneUtilityInitializer::reconnect(const std::string&) {
    service<IGameController>()->restartTheGame(false, "phone_message");
}

} // namespace tw
