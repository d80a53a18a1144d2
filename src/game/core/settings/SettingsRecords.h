// The records of the settings files that ship with the client (content/packaged/Settings). Field names are JSON keys.
// A text that a file leaves out stays empty rather than absent: every reader treats the two alike.
#pragma once

#include "base/Record.h"

namespace tw {

/// Developer switches, and the client's version. The lobby may override them at login.
struct LocalSettings : Record {
    bool enabled = false;
    std::string currentUserId;
    std::string clientVersion;
    /// When not empty, sent at login in place of the device's offset from UTC.
    std::string clientTimeOffset;
    std::string currentLocalization;
    bool isMD5UserId = false;
    bool muteLog = false;
    bool remoteLogEnabled = false;
    /// "host" or "host:port".
    std::string remoteLogHost;
    bool remoteStateEnabled = false;
    std::string remoteStateHost;
    bool dontCheckDataForModification = false;
    bool dontLoadScenesFromBundles = false;
    bool enableLogFilter = false;
    bool withoutStackTrace = false;
    /// For the log filter: false drops a tag.
    StringMap<bool> logTags;
    /// A value of `LogLevels`.
    int minLogLevel = 1;
    int tempLogStorageCount = 0;
    /// How long a request sent with the input blocked waits for its answer before it is given up, in milliseconds.
    int blockedRequestTimeout = 30000;
    TW_RECORD(LocalSettings);
};

struct TidewellServerSettings : Record {
    struct Configuration : Record {
        std::string lobbyServer;
        std::string fileServer;
        std::string resourceRevisions;
        std::string resourceChecksums;
        std::string statProjectName;

        std::string toString() const;
        TW_RECORD(Configuration);
    };

    /// The configuration in use; "auto-server" asks the router for one.
    std::string current;
    /// From a server path prefix to a local folder prefix.
    StringMap<std::string> resourcesBaseFolders;
    StringMap<Ptr<Configuration>> configurations;
    /// The routers to try, in this order.
    std::string routerUrl_0;
    std::string routerUrl_1;
    std::string routerUrl_2;
    /// The router that answered.
    std::string routerUrl;
    std::string routePath;
    std::string gdprPath;
    std::string idCheckPath;
    TW_RECORD(TidewellServerSettings);
};

/// Keys and addresses of outside services.
struct ServiceSettings : Record {
    std::string appsflyerDevKey;
    std::string appsflyerAppleAppId;
    std::string appsflyerAppleAppIdChina;
    /// Shared with the lobby; it signs the web login.
    std::string clientKey;
    /// The base addresses of the event log and the statistics; when empty, the router's.
    std::string eventLogUrl;
    std::string statisticsUrl;
    /// Pages for the device's browser.
    std::string contactUrl;
    std::string updateHelpUrl;
    std::string storePageUrl;
    /// The base address of the legal texts (see VariousConstants.h).
    std::string legalUrl;
    /// For the cipher of local texts (see MD5.h).
    std::string cipherPassPhrase;
    std::string cipherInitVector;
    TW_RECORD(ServiceSettings);
};

struct MappedScene : Record {
    std::string scene;
    std::string logic;
    std::string shared;
    StringMap<std::string> condition;
    std::string selector;
    List<Ptr<MappedScene>> scenes;
    bool mergeEnvironment = false;
    List<std::string> parameters;
    TW_RECORD(MappedScene);
};

/// The scenes of each screen, by the screen's name.
struct SceneMap : Record {
    StringMap<List<Ptr<MappedScene>>> map;
    TW_RECORD(SceneMap);
};

/// From the first segment of a bundle's name to the text key shown while it downloads. It lives beside the other
/// records rather than inside `Settings`, so that readers of `ISettings` need not see the service.
struct LoadingLabels : Record {
    StringMap<std::string> items;
    TW_RECORD(LoadingLabels);
};

} // namespace tw
