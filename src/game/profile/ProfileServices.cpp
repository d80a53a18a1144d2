/*
 * Puts the profile feature in place in two independent steps. One registers its models in the
 * container it is given, the other adds the component classes of its windows to a registry that
 * needs no container.
 */
#include "game/profile/ProfileServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/IIoC.h"
#include "game/data/profile/IProfileModel.h"
#include "game/profile/ProfileModel.h"
#include "game/profile/levelup/ILevelUpModel.h"
#include "game/profile/levelup/LevelUpModel.h"
#include "game/profile/levelup/LevelUpWindow.h"
#include "game/profile/levelup/Unlock.h"
#include "game/profile/settings/SettingsItems.h"
#include "game/profile/settings/SettingsWindow.h"
#include "game/profile/window/ProfileAvatarWindow.h"
#include "game/profile/window/ProfileChart.h"
#include "game/profile/window/ProfileWindow.h"

namespace tw {

void ProfileServices::registerServices(IIoC& ioc) {
    // The one profile model; the feature's services are all listed here rather than by one initializer apiece.
    ioc.registerClass<IProfileModel, ProfileModel>();
    // Goes in as a smart factory, unlike the profile model above, so the two calls are not
    // interchangeable.
    ioc.registerSmartFactory<ILevelUpModel, LevelUpModel>();
}

// Takes no container, so it does not depend on registerServices() having run.
void installProfileWindows() {
    ComponentClasses::add<LevelUpWindow, Unlock>();
    ComponentClasses::add<SettingsButton, SettingsDropdown, SettingsToggle, SettingsWindow>();
    ComponentClasses::add<ChartPart, ProfileChart, ProfileStat, ProfileStatWithSeparateValue, ProfileWindow>();
    ComponentClasses::add<ProfileAvatar, ProfileAvatarWindow>();
}

} // namespace tw
