// The links of the consent texts, as paths below `ServiceSettings::legalUrl`.
#pragma once

namespace tw::VariousConstants {

inline constexpr const char* AggrementLink = "/user-agreement";
inline constexpr const char* PrivacyLink = "/privacy-policy";
inline constexpr const char* TermsOfUse = PrivacyLink;

} // namespace tw::VariousConstants
