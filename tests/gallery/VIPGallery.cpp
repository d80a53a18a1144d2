/*
 * Puts the VIP screens up for the gallery: two entries create the status presenter, each with its
 * own status type and string id, and the third loads the level-up window and shows it for Payment.
 */
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/core/IGUIManager.h"
#include "game/store/vip/VIPStatusInfoPresenter.h"
#include "game/store/vip/VIPStatusLevelUpWindow.h"

namespace tw {

GALLERY_VARIANT(VIPStatusInfoWindow, Payment) {
    IoCHelper::instantiate<VIPStatusInfoPresenter>(GOVIPStatusType::Payment, std::string("vip_payments"));
}

GALLERY_VARIANT(VIPStatusInfoWindow, Collection) {
    IoCHelper::instantiate<VIPStatusInfoPresenter>(GOVIPStatusType::Collection, std::string("vip_collection"));
}

GALLERY(VIPStatusLevelUpWindow) {
    service<IGUIManager>()->loadWindow<VIPStatusLevelUpWindow>()->show({GOVIPStatusType::Payment});
}

} // namespace tw
