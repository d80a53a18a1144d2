// Answers the game's questions about the device from the engine and the clock.
#pragma once

#include "base/Ptr.h"
#include "base/Random.h"
#include "game/core/platform/IPlatformStuff.h"

namespace tw {

class IClock;

class PlatformStuff : public IPlatformStuff, public IPlatformTime, public IPlatformRandomizer {
public:
    explicit PlatformStuff(Ptr<IClock> clock, uint64_t seed = Random::entropySeed());

    /// The game's locale for a device language such as "pt-PT" or "zh-Hant"; "en_US" for one that the game lacks.
    static std::string languageToLocale(std::string_view language);

    std::string persistentPath() const override;
    std::string localSavePath() const;
    std::string version() const override;
    int getScreenWidth() const override;
    int getScreenHeight() const override;
    std::string getDefaultLocale() const override;
    std::string getCurrentLocale() override;
    /// The locale with a hyphen, read anew.
    std::string getCurrentCultureCode() const;
    std::string getDeviceId() const override;
    std::string getDeviceModel() const override;
    std::string getOperatingSystem() const override;
    void unloadUnusedAssets() override;

    DateTime now() const override;
    DateTime nowUtc() const override;

    int randomIndex(int maximum) override { return _random.next(maximum); }
    int randomIndex(int minimum, int maximum) override { return _random.next(minimum, maximum); }

private:
    Ptr<IClock> _clock;
    Random _random;
    std::optional<std::string> _currentLocale;
};

} // namespace tw
