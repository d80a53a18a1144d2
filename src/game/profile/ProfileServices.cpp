#include "game/profile/ProfileServices.h"

#include "game/core/ioc/IIoC.h"
#include "game/profile/ProfileModel.h"

namespace tw {

void ProfileServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IProfileModel, ProfileModel>();
}

} // namespace tw
