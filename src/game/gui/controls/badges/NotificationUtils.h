#pragma once

#include "game/gui/controls/badges/Notifiable.h"

namespace tw {

/// Gives objects their badges. Call these in the frame in which the object is made; a holder that has types keeps
/// them.
namespace NotificationUtils {

using Types = List<NotificationType>;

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
/// Shows, updates or hides one badge, which is made when first needed.
void updatedWidget(Ref<NotificationWidget>& widget, bool show, ObjectArg parent, const std::string& value,
                   const Action<const Ref<NotificationWidget>&>& onWidgetCreated = {});

} // namespace NotificationUtils

} // namespace tw
