/*
 * Makes the shared widgets known to the program in two separate ways. WidgetServices binds the
 * timer interface to its class in the container, for code that asks for a service. installWidgets
 * lists component classes, for content that names them, and adds one kind of settings. Neither
 * half calls the other, so a start-up needs both.
 */
#include "game/gui/controls/WidgetServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/scheduling/ITimer.h"
#include "game/gui/controls/badges/Notifiable.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/gui/controls/choices/CheckBox.h"
#include "game/gui/controls/choices/FlagItem.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/images/SpritesMap.h"
#include "game/gui/controls/locks/AutobotVictimView.h"
#include "game/gui/controls/locks/Disabler.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/offers/OfferSubCategoryInfo.h"
#include "game/gui/controls/offers/ShipSubCategoryInfo.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/players/ProfileViewVIPStatus.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/prices/SalePayIcon.h"
#include "game/gui/controls/progress/LoadingIndicator.h"
#include "game/gui/controls/progress/ProgressPanelEncounter.h"
#include "game/gui/controls/progress/ProgressPanelSimple.h"
#include "game/gui/controls/progress/RatingChange.h"
#include "game/gui/controls/progress/SimpleProgressBar.h"
#include "game/gui/controls/rewards/CardBonuses.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/text/CustomKeyboard.h"
#include "game/gui/controls/text/LinkedText.h"
#include "game/gui/controls/text/PregenerateTextStyle.h"
#include "game/gui/controls/text/Subtitles.h"
#include "game/gui/controls/timers/GUITimer.h"
#include "game/gui/controls/timers/TimerHint.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/topbar/CurrencyItem.h"
#include "game/gui/controls/topbar/FreeBoosterIcon.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/navigation/AutobotLogo.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/gui/core/navigation/TransitionSubbutton.h"
#include "game/gui/core/style/SettingsAsset.h"
#include "game/server/IServerTime.h"

namespace tw {

// Users of the timer ask for IGUITimer, so another class can take its place by a change here
// alone.
void WidgetServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IGUITimer, GUITimer>();
}

// A new shared widget needs an entry here before a template can name it.
void installWidgets() {
    using ComponentClasses::add;
    add<Tooltip, TimerRound, TimerHint, Grayscaler, Disabler, AutobotVictimView>();
    add<MessageBoxWindow, SimpleWarningWindow>();
    add<PriceElement, PayElement, MultipleCurrencyContainer, SalePayIcon>();
    // Related classes each need an entry of their own, as the three kinds of RewardItem have here.
    add<RewardPanel, RewardItem, RewardItemWithCheck, RewardItemLevelUpComment, RewardBlender, CardBonuses>();
    add<StatsPanel, Currency, CurrencyItem, FreeBoosterIcon>();
    // RatingChange lies in the nested namespace widgets, which a plain name would not reach from
    // here.
    add<ProgressPanelEncounter, ProgressPanelSimple, SimpleProgressBar, LoadingIndicator, widgets::RatingChange>();
    add<AvatarView, AvatarContainer, ProfileView, ProfileViewVIPStatus>();
    add<CustomKeyboard, LinkedText, Subtitles, PregenerateTextStyle, CheckBox, FlagItem>();
    add<Notifiable, NotifiableFiltering, NotifiableTarget, NotificationWidget>();
    add<OfferSplash, OfferSubCategoryInfo, ShipSubCategoryInfo, ShipBuffItem>();
    add<TransitionPanel, TransitionButton, TransitionSubbutton, AutobotLogo>();
    // Settings are not components, so IconMap is added by its own call, under the key "icons" that
    // content must use.
    addSettingsKind<IconMap>("icons");
}

} // namespace tw
