// What the web login sends to the lobby, and what it gets back.
#pragma once

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/Ptr.h"

namespace tw {

/// Empty texts stand for what is absent.
struct OndrelRegistrationContext {
    /// The lobby; when empty, that of the current server configuration.
    std::string url;
    /// The player's id on this installation.
    std::string id;
    std::string environment;
    std::string socialId;
    std::string socialNickname;
    std::string gameCenterAuthToken;
    std::string playServicesAuthToken;
    std::string pushToken;
    std::string partner;
    std::string deviceModel;
    std::string clientUTC0Offset;
    std::string version;
    std::string appsFlyerId;
    std::string advertiseId;
    /// True for the first sign-in of a run.
    bool isMainAuth = false;
};

struct SocialApplication : virtual Object {
    int64_t userId = 0;
    /// The token of the back-end login. It must never be logged.
    std::string auth;
    std::string bundlePart;
    TimeSpan gmtOffsetServer;
    TimeSpan gmtOffsetClient;
    /// An override for `ISettings::mergeSettings`, or null.
    Json overrideCfg;
    std::string abTestDictUri;
    std::string abTestPrefix;
    int dataRewrite = 0;
    int sessionNumber = 0;
    std::string userCountry;
    Json regdate;
    Json nowdate;
    std::string partner;
    std::string login_partner;
    std::string version;
    bool subscriptionAvailable = false;
    bool survival_user = false;
    bool useOndrelHelp = false;
    int paidType = 0;
    int64_t banExpireAt = 0;
    bool banIsPermanent = false;
    std::string banReason;
    std::string user_locale;
    std::string user_additional_locale;
};

} // namespace tw
