/*
 * Builds events and their fields, turning the enum forms of a type into the text that is kept and
 * sent.
 */
#include "game/platform/stat/StatEvent.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(EventFieldType, m, s, date, ui8, ui16, ui32, ui64, pd, sd, td, pd16, sd16, td16, pd32, sd32, td32);
TW_ENUM_VALUES(StatEventType, session_start, session_end, real_buy, shop_funnel, currency_flow, hero_flow, hero_upgrade,
               stamina_flow, battle_data, global_quest_changes, funnel_data, push_notification, bundle_load,
               client_performance, client_rate_us, client_push_window, cutscenes, player_message, client_reconnect,
               client_ui, chat_flow, window_open);

// The name is stored as given, so a type code has to be in it already.
EventField::EventField(std::string name, Json value) : fieldName(std::move(name)), value(std::move(value)) {}

// The code follows a slash: "level" with `ui32` becomes "level/ui32".
EventField::EventField(const std::string& name, EventFieldType type, Json value)
    : EventField(name + "/" + enumName(type), std::move(value)) {}

StatEvent::StatEvent(std::string type, List<EventField> fields)
    : type(std::move(type)), customFields(std::move(fields)) {}

// The enumerator's own spelling becomes the event's type, so renaming one changes what is sent.
StatEvent::StatEvent(StatEventType type, List<EventField> fields) : StatEvent(enumName(type), std::move(fields)) {}

} // namespace tw
