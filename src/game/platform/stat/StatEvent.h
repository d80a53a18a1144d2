#pragma once

// A statistics event and its fields.

#include "base/Json.h"
#include "base/Record.h"

namespace tw {

/// The type code of a field, which the statistics service reads from its key.
enum class EventFieldType { m, s, date, ui8, ui16, ui32, ui64, pd, sd, td, pd16, sd16, td16, pd32, sd32, td32 };
TW_ENUM(EventFieldType);

enum class StatEventType {
    session_start,
    session_end,
    real_buy,
    shop_funnel,
    currency_flow,
    hero_flow,
    hero_upgrade,
    stamina_flow,
    battle_data,
    global_quest_changes,
    funnel_data,
    push_notification,
    bundle_load,
    client_performance,
    client_rate_us,
    client_push_window,
    cutscenes,
    player_message,
    client_reconnect,
    client_ui,
    chat_flow,
    window_open
};
TW_ENUM(StatEventType);

struct EventField {
    /// The name may carry its type code, as in "device/s".
    EventField(std::string name, Json value);
    EventField(const std::string& name, EventFieldType type, Json value);

    /// The key under which it is sent: the name and the code are kept joined, since nothing reads them apart.
    std::string fieldName;
    Json value;
};

struct StatEvent {
    StatEvent(std::string type, List<EventField> fields);
    StatEvent(StatEventType type, List<EventField> fields);

    std::string project; // these two are filled at sending when empty
    std::string site;
    std::string type;
    List<EventField> customFields;
};

} // namespace tw
