// What the game asks of the device about itself.
#pragma once

#include "base/DateTime.h"
#include "base/Object.h"

#include <string>

namespace tw {

class IPlatformStuff : public virtual Object {
public:
    /// The root of the writable storage.
    virtual std::string persistentPath() const = 0;
    virtual std::string version() const = 0;
    virtual int getScreenWidth() const = 0;
    virtual int getScreenHeight() const = 0;
    virtual std::string getDefaultLocale() const = 0;
    /// The game's locale for the device's language, such as "pt_BR". It is read once.
    virtual std::string getCurrentLocale() = 0;
    virtual std::string getDeviceId() const = 0;
    virtual std::string getDeviceModel() const = 0;
    virtual std::string getOperatingSystem() const = 0;
    /// Frees the loaded assets that nothing uses. There is no collector to run first: an asset is freed with its
    /// last holder.
    virtual void unloadUnusedAssets() = 0;
    // There is no external address: the engine has no networking of its own that would know it, and nothing asks.
};

/// The device's calendar, which can jump. Measure durations with `IClock::steady` instead.
class IPlatformTime : public virtual Object {
public:
    virtual DateTime now() const = 0;
    virtual DateTime nowUtc() const = 0;
};

class IPlatformRandomizer : public virtual Object {
public:
    /// Uniform in [0, maximum) and [minimum, maximum); an empty range gives its lower end.
    virtual int randomIndex(int maximum) = 0;
    virtual int randomIndex(int minimum, int maximum) = 0;
};

} // namespace tw
