#pragma once

#include "base/Json.h"

namespace tw {

/// Opens the support desk, with what it should know about the player. Players of one country get the maker's contact
/// page instead, when the server asks for that.
class HelpshiftHelper {
public:
    static constexpr char HelpshiftFAQHowToUpdateID[] = "102";

    static Json getCommonMetaData();
    static void showConversation();
    /// The whole list when no entry is named.
    static void showFAQ(const std::string& singleFAQId = {});
};

} // namespace tw
