// The servers know the player by the device's id. Start-up keeps an enciphered copy of it in "localsave/user_id", from
// which a missing or damaged id file is mended, so that a damaged file never makes the player a new account.
#pragma once

#include "base/Ptr.h"

#include <string>

namespace tw {

class ILog;
class ISettings;
class IWritableStorage;

class DeviceIdentity : public virtual Object {
public:
    static constexpr char CopyFile[] = "localsave/user_id";

    DeviceIdentity(Ptr<IWritableStorage> storage, Ptr<ISettings> settings, Ptr<ILog> log);

    /// Lets the device's id be found again from the copy, for as long as this container lives.
    static void installRecovery();

    /// The id in the copy when that is sound, else an empty text. Either way the outcome is logged.
    std::string recover() const;
    /// Writes the copy of the current id.
    void keepCopy() const;

private:
    std::string readCopy() const;

    Ptr<IWritableStorage> _storage;
    Ptr<ISettings> _settings;
    Ptr<ILog> _log;
};

} // namespace tw
