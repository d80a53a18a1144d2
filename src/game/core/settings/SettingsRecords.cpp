/*
 * Lists the members of the settings records by name, and these names are the JSON keys. Renaming a
 * member therefore also changes the key that a settings file or a merged diff must use.
 */
#include "game/core/settings/SettingsRecords.h"

#include "base/Fields.h"
#include "base/Format.h"

namespace tw {

// Names every member of the struct; keep the two in step when adding one.
TW_FIELDS(LocalSettings, enabled, currentUserId, clientVersion, clientTimeOffset, currentLocalization, isMD5UserId,
          muteLog, remoteLogEnabled, remoteLogHost, remoteStateEnabled, remoteStateHost, dontCheckDataForModification,
          dontLoadScenesFromBundles, enableLogFilter, withoutStackTrace, logTags, minLogLevel, tempLogStorageCount,
          blockedRequestTimeout);
TW_FIELDS(TidewellServerSettings::Configuration, lobbyServer, fileServer, resourceRevisions, resourceChecksums,
          statProjectName);
TW_FIELDS(TidewellServerSettings, current, resourcesBaseFolders, configurations, routerUrl_0, routerUrl_1, routerUrl_2,
          routerUrl, routePath, gdprPath, idCheckPath);
TW_FIELDS(ServiceSettings, appsflyerDevKey, appsflyerAppleAppId, appsflyerAppleAppIdChina, clientKey, eventLogUrl,
          statisticsUrl, contactUrl, updateHelpUrl, storePageUrl, legalUrl, cipherPassPhrase, cipherInitVector);
// `scenes` holds records of this same type, so an entry of the map can nest to any depth.
TW_FIELDS(MappedScene, scene, logic, shared, condition, selector, scenes, mergeEnvironment, parameters);
TW_FIELDS(SceneMap, map);
TW_FIELDS(LoadingLabels, items);

// Prints four of the five fields; `statProjectName` is left out.
std::string TidewellServerSettings::Configuration::toString() const {
    return format("lobbyServer: {0}, filerServer: {1} resourceRevisions: {2}, resourceChecksums: {3}", lobbyServer,
                  fileServer, resourceRevisions, resourceChecksums);
}

} // namespace tw
