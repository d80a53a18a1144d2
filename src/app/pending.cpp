// Temporary bodies for features that built code already calls but that are not built yet. This is the only place for
// one; each goes when its feature lands.

#include "app/pending.h"

#include "base/Format.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneObjects.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/notifications/INotificationCenter.h"
#include "game/platform/AdvertiseInitialization.h"
#include "game/platform/AppsFlyerTidewell.h"
#include "game/platform/IAuthenticationProvider.h"
#include "game/platform/InitStatHelper.h"
#include "game/platform/PartnerHelper.h"
#include "game/profile/IProfileModel.h"
#include "game/server/IServer.h"
#include "game/server/requests/ProfileRequests.h"
#include "game/startup/IGameController.h"

namespace tw {
namespace {

template <class I, class C>
void bindUnlessBuilt(IIoC& ioc) {
    if (!ioc.isBound<I>()) {
        ioc.registerClass<I, C>();
    }
}

} // namespace

// The region camera: `return PlayerCamera::instance();`, in SceneObjects.cpp.
Ref<IPlayerCamera> SceneObjects::playerCamera() {
    return nullptr;
}

// Start-up step statistics.
void InitStatHelper::sendEvent(InitStep, const List<Json>&) {}

// The install partner and attribution.
std::string PartnerHelper::partner() {
    return {};
}
Ptr<ICoroutineInstruction> PartnerHelper::waitForPartner(float) {
    return nullptr;
}
void PartnerHelper::setSocialAuthenticated(bool) {}
void PartnerHelper::setPartnerSended(bool) {}
std::string AppsFlyerTidewell::getAppsflyerId() {
    return {};
}
std::string AdvertiseInitialization::advertId() {
    return {};
}

// The games sign-in.
class PendingAuthenticationProvider : public IAuthenticationProvider {
    Ptr<SocialUser> user() const override { return nullptr; }
    std::optional<std::string> serverAuthenticationData() const override { return std::nullopt; }
    std::string authenticationToken() const override { return {}; }
};

// The device's notifications.
class PendingNotificationCenter : public INotificationCenter {
    std::string remoteNotificationToken() const override { return {}; }
};

// The game controller.
class PendingGameController : public IGameController {
    std::string userId() const override { return {}; }
    std::optional<bool> pushNotificationAvailability() const override { return std::nullopt; }
};

// Input blocking and the other game effects.
class PendingGameEffects : public IGameEffects {
    bool inputBlocked() override { return false; }
    bool letterboxed() override { return false; }
    void blockInput(bool, std::optional<bool>, std::optional<BlockSender>) override {}
    void unblockInput(std::optional<BlockSender>) override {}
    void unblockInputFromAll() override {}
    void badConnection(bool, const std::string&) override {}
    void showFader(bool, std::optional<float>, Action<> onFadeIn, bool) override { onFadeIn.callIfSet(); }
    void hideFaders(std::optional<float>, Action<> onFadeOut) override { onFadeOut.callIfSet(); }
    void setFaderValue(float) override {}
    void letterboxing(float, bool, Action<> onComplete) override { onComplete.callIfSet(); }
    void unLetterboxing(float, Action<> onComplete) override { onComplete.callIfSet(); }
    void setLetterboxValue(float) override {}
    void raiseForeground(Action<>) override {}
    void unraiseForeground() override {}
};

// The profile model.
class PendingProfileModel : public IProfileModel {
    void setProfileSettings(bool profileVisible, bool searchLocked, bool showClanTag, bool showVIP,
                            const std::optional<std::string>& locale) override {
        service<IServer>()->sendMessage(
            SMChangeProfileSettings(profileVisible, searchLocked, showClanTag, showVIP, locale));
    }
    void setPushSettings(bool nightBlock, bool disable) override {
        service<IServer>()->sendMessage(SMPushNotificationEditSettings(nightBlock, disable));
    }
};

// The interface's colours.
Ptr<GUISettings> GUIConstant::settings() {
    return nullptr;
}
Ptr<RarityColors> GUISettings::getRarityColors(GOHeroRarity) const {
    return nullptr;
}
std::string GUIUtils::colorToHex(Color) {
    return "FFFFFFFF";
}
std::string GUIUtils::colorize(std::string_view text, std::string_view hexColor) {
    return format("<color=#{0}>{1}</color>", hexColor, text);
}

void PendingServices::registerServices(IIoC& ioc) {
    bindUnlessBuilt<IProfileModel, PendingProfileModel>(ioc);
    bindUnlessBuilt<IAuthenticationProvider, PendingAuthenticationProvider>(ioc);
    bindUnlessBuilt<INotificationCenter, PendingNotificationCenter>(ioc);
    bindUnlessBuilt<IGameController, PendingGameController>(ioc);
    bindUnlessBuilt<IGameEffects, PendingGameEffects>(ioc);
}

} // namespace tw
