#include "engine/ui/controls/ScrollRect.h"
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/profile/ProfilePresenter.h"
#include "game/profile/SettingsWindowPresenter.h"
#include "game/profile/levelup/LevelUpWindow.h"
#include "game/profile/settings/SettingsWindow.h"
#include "game/profile/window/ProfileAvatarWindow.h"
#include "game/profile/window/ProfileChart.h"
#include "game/profile/window/ProfileWindow.h"
#include "standin/features/Rewards.h"

#include <tuple>

namespace tw {

GALLERY(LevelUpWindow) {
    standin().act("test_gain",
                  [](standin::Call& call) { standin::grant(call, standin::Json::parse(R"([["exp", 2500]])")); });
    // The grant reaches the client later, and the window is shown with the level-up handlers it
    // produces, so showing it before this wait would hand it an empty list.
    runUntil([] { return !service<IRecompenseAccruer>()->levelUpHandlers().empty(); });
    gui()->loadWindow<LevelUpWindow>()->show(service<IRecompenseAccruer>()->levelUpHandlers());
    runSeconds(1);
}

GALLERY(SettingsWindow) {
    IoCHelper::instantiate<SettingsWindowPresenter>();
}

GALLERY_VARIANT(SettingsWindow, Languages) {
    IoCHelper::instantiate<SettingsWindowPresenter>();
    waitForInterface();
    // The list is scrolled first and given a moment to move, so that the dropdown is in its final
    // place when tapped.
    objectAt("SettingsWindow/List")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(0.4f);
    runSeconds(0.1f);
    tap("_dropdownButton");
}

namespace {

// The user id of another player, passed to the profile in place of the player's own.
constexpr char Rival[] = "2001";

/// Opens a profile and waits for its figures.
void openProfile(Gallery& gallery, const std::string& userId) {
    IoCHelper::instantiate<ProfilePresenter>(userId);
    gallery.runUntil([] {
        // The window can exist before its figures do; a shown tab is the sign that they have come.
        // The extra second after the wait lets the window finish moving.
        const Ref<ProfileWindow> window = SceneObject::findOfType<ProfileWindow>();
        return window && window->shownTab().has_value();
    });
    gallery.runSeconds(1);
}

} // namespace

GALLERY(ProfileWindow) {
    openProfile(*this, service<IPlayerState>()->id());
}

GALLERY_VARIANT(ProfileWindow, Rival) {
    openProfile(*this, Rival);
}

GALLERY_VARIANT(ProfileWindow, Slice) {
    openProfile(*this, Rival);
    const Ref<ProfileChart> chart = SceneObject::findOfType<ProfileChart>();
    // The first part of the chart is opened, so the rival's chart must have at least one.
    chart->toggleDetails(chart->parts().front());
    runSeconds(0.5f);
}

// Two narrow slices side by side, whose percents have no room on the disc between their edges.
GALLERY_VARIANT(ProfileWindow, NarrowSlices) {
    openProfile(*this, Rival);
    List<Ptr<Chart>> charts;
    // The four shares add up to 1: 0.43 + 0.09 + 0.05 + 0.43. The small ones stand between the
    // large ones, which makes them neighbours on the disc. The first entry is spelled as a tuple
    // because it fixes the type that the bare braces after it convert to.
    for (const auto& [value, name, color] : {std::tuple(0.43f, "general_pve", GUIConstant::ColorAction()),
                                             {0.09f, "general_tour", GUIConstant::ColorAttention()},
                                             {0.05f, "general_pvpbuilding", GUIConstant::ColorInfo()},
                                             {0.43f, "general_pvpship", GUIConstant::ColorWarning()}}) {
        charts.push_back(make<Chart>(color, value, name, List<Chart::ChartDetail>()));
    }
    const Ref<ProfileChart> chart = SceneObject::findOfType<ProfileChart>();
    // The made-up charts go in after the profile has loaded, so that the rival's own figures do
    // not arrive later and take their place.
    chart->show(charts);
    chart->animateAppear();
    runSeconds(1);
}

GALLERY_VARIANT(ProfileWindow, Filter) {
    openProfile(*this, Rival);
    tap("ProfileWindow/_filterButton");
    runSeconds(0.5f);
}

// The argument serves twice, as the variant's name and, turned into text, as the name of the
// filter entry to tap. PvE therefore taps "_filterContent/PvE". It must match the entry's object
// name exactly and be a valid identifier, as Defenders_Ship is.
#define PROFILE_TAB_GALLERY(Tab)                                                                                       \
    GALLERY_VARIANT(ProfileWindow, Tab) {                                                                              \
        openProfile(*this, Rival);                                                                                     \
        tap("ProfileWindow/_filterButton");                                                                            \
        tap("_filterContent/" #Tab);                                                                                   \
        runSeconds(1);                                                                                                 \
    }

PROFILE_TAB_GALLERY(PvE)
PROFILE_TAB_GALLERY(PvP)
PROFILE_TAB_GALLERY(Clan)
PROFILE_TAB_GALLERY(Defenders_Ship)

GALLERY(ProfileAvatarWindow) {
    // The player's own profile is opened here, not the rival's, because the avatar is changed
    // through its edit button.
    openProfile(*this, service<IPlayerState>()->id());
    tap("ProfileWindow/_editButton");
    runSeconds(1);
}

} // namespace tw
