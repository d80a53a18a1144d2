// Taunts: preset messages that sites, PvP ships and tournament players show in a speech bubble.
#pragma once

#include "base/DateTime.h"
#include "base/Record.h"

namespace tw {

template <class T>
class ISimpleLibrary;

enum class MessageSource { Building, Tournament, PvPShip };
TW_ENUM(MessageSource);

/// An entry of `ISimpleLibrary<TauntMessageTemplate>`.
struct TauntMessageTemplate : Record {
    enum class Category { defenders, pvp_site };

    std::string category; // the name of a `Category`; empty for all
    std::string message_id;
    std::string l10n;

    TW_RECORD(TauntMessageTemplate);
};
TW_ENUM(TauntMessageTemplate::Category);

/// The current message of one source.
struct TauntMessageData : virtual Object {
    Ptr<ISimpleLibrary<TauntMessageTemplate>> library;
    /// A building's id, or a user's.
    std::string sourceId;
    std::string messageId;
    /// For a ship or a tournament: the user's id, and the key of the group or the tournament.
    List<std::string> additionalData;
    std::optional<DateTime> replayAtTime;
    /// The bubble stamps it, with `Utils::currentUTCTime`.
    std::optional<DateTime> shownTime;
    /// Until when the line is said, once it is handed out: its delay and its bubble's time. Another source with the
    /// same line waits until then, so that two rivals never say it at once.
    std::optional<DateTime> saidUntil;

    /// Nothing when the catalogue lacks the message.
    std::optional<std::string> localeId() const;
};

} // namespace tw
