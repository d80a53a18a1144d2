#pragma once

#include "base/List.h"
#include "base/Record.h"
#include "base/Routine.h"

#include <string>

namespace tw {

class IPartnerSource;

/// Finds out through which partner (a campaign or a link) the player came to the game.
class PartnerHelper {
public:
    /// The partner last told to the server, as the local save "Partner" keeps it.
    struct SavedPartner : Record {
        std::string partner;
        TW_RECORD(SavedPartner);
    };

    static constexpr char StartPhrase[] = "StartPartner_";
    static constexpr char EndPhrase[] = "_EndPartner";
    static constexpr char PartnerFilePath[] = "Partner";

    /// Each source is heard once.
    static void addNewPartner(const Ptr<IPartnerSource>& source);

    /// Empty while a priority source has not answered.
    static std::string partner();
    /// Every priority source has answered (also when there is none).
    static bool isPriorityPartnerReceived();
    static bool isAllPartnersReceived();
    /// The first answer that is not empty, in the list's order.
    static std::string getPartnerFromSource(const List<Ptr<IPartnerSource>>& sources);
    /// Whether the local save holds another partner, or none.
    static bool isNewPartner(const std::string& partner);
    static void writeNewPartner(const std::string& partner);
    /// Ready when a partner is chosen or `timeout` milliseconds have passed.
    static Ptr<ICoroutineInstruction> waitForPartner(float timeout);

    /// The web login has run; a partner that comes later needs a second one.
    static bool socialAuthenticated();
    static void setSocialAuthenticated(bool authenticated);
    /// The lobby has been told the partner.
    static bool partnerSended();
    static void setPartnerSended(bool sent);
};

} // namespace tw
