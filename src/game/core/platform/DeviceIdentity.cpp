/*
 * Keeps an enciphered copy of the user id in the writable storage and gives it back when the
 * device's own id is lost. `installRecovery` hands the device a callback that builds a fresh
 * `DeviceIdentity` and asks it to `recover`; `keepCopy` must have run earlier for that to find
 * anything. Both directions go through `cipherOf`, so a copy is read with the same settings that
 * wrote it.
 */
#include "game/core/platform/DeviceIdentity.h"

#include "engine/device/Device.h"
#include "game/core/MD5.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IUserIdentification.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/IWritableStorage.h"

namespace tw {
namespace {

constexpr char LogTag[] = "DeviceIdentity";

// The pass phrase and the vector are read from the settings at each use. Changing either one
// spoils the copies that are already stored.
MD5 cipherOf(ISettings& settings) {
    const Ptr<ServiceSettings> keys = settings.serviceSettings();
    return MD5(keys->cipherPassPhrase, keys->cipherInitVector);
}

} // namespace

DeviceIdentity::DeviceIdentity(Ptr<IWritableStorage> storage, Ptr<ISettings> settings, Ptr<ILog> log)
    : _storage(std::move(storage)), _settings(std::move(settings)), _log(std::move(log)) {}

void DeviceIdentity::installRecovery() {
    Device::setIdRecovery([] { return IoCHelper::instantiate<DeviceIdentity>()->recover(); });
}

std::string DeviceIdentity::recover() const {
    const std::string copy = readCopy();
    // Deciphering can succeed and still give rubbish, so the text must also have the form of an id
    // before it is handed back.
    if (Device::isWellFormedId(copy)) {
        _log->LogFormat(LogLevels::Warning, LogTag, "The device id was missing or damaged; it is restored from '{0}'",
                        CopyFile);
        return copy;
    }
    _log->LogFormat(LogLevels::Warning, LogTag,
                    "There is neither a sound device id nor a sound copy in '{0}': a new id is made", CopyFile);
    return {};
}

void DeviceIdentity::keepCopy() const {
    // The id's source is looked up here and not taken by the constructor, so `recover` can run
    // without it.
    _storage->writeText(CopyFile, cipherOf(*_settings).Encrypt(service<IUserIdentification>()->getUserId()));
}

std::string DeviceIdentity::readCopy() const {
    const std::optional<std::string> enciphered = _storage->readText(CopyFile);
    // A missing file and an empty one count alike as no copy, and neither reaches the cipher.
    if (!enciphered || enciphered->empty())
        return {};
    try {
        return cipherOf(*_settings).Decrypt(*enciphered);
    } catch (const std::exception&) {
        // A copy that cannot be deciphered becomes an empty text, so `recover` reports it and goes
        // on instead of throwing.
        return {};
    }
}

} // namespace tw
