#pragma once

#include "game/gui/controls/badges/Notifiable.h"

namespace tw {

/// Gives objects their badges. Call these in the frame in which the object is made; a holder that has types keeps
/// them.
namespace NotificationUtils {

using Types = List<NotificationType>;

/// The types whose ids have nothing to count: a badge of only these says "!". (The types that a global flag hides are
/// listed with the notification store, which alone reads them.)
inline constexpr NotificationType ExclamationMark[] = {NotificationType::BattlePassNew,
                                                       NotificationType::BattlePassFinished};

/// A badge with the number of pending ids.
void notifyMeAbout(ObjectArg object, const Types& types);
/// A badge with "!".
void notifyMeAboutNoCount(ObjectArg object, const Types& types);
/// A badge with "!" for one id.
Ref<NotifiableTarget> notifyAboutMe(ObjectArg object, const std::string& id, const Types& types);
Ref<NotifiableTarget> notifyAboutMe(ObjectArg object, const std::string& id, const std::string& containerName,
                                    const Types& types);

/// An id that is pending under two types counts once.
int count(const NotificationMap& pending);
/// Shows, updates or hides one badge, which is made from its template when first needed.
void updatedWidget(Ref<NotificationWidget>& widget, bool show, ObjectArg parent, const std::string& value,
                   const Action<const Ref<NotificationWidget>&>& onWidgetCreated = {},
                   const std::string& widgetTemplate = Notifiable::DefaultWidget);

} // namespace NotificationUtils

} // namespace tw
