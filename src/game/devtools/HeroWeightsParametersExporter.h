#pragma once

#include "game/core/ioc/TheGame.h"

#include <string>

namespace tw {

class IHeroesLibrary;
class IPlayerState;
class IWritableStorage;
struct GearData;
struct GearTemplate;
struct GOHero;
struct GOHeroTemplate;
template <class T>
class ISimpleLibrary;

namespace WeightExporter {

/// The cells of a tab-separated line: each adds a tab and the value. Numbers are written with a point whatever the
/// device's number format: our texts never follow the process's locale, and the sheet then reads alike everywhere.
namespace StringExtension {
std::string AddValue(const std::string& source, int value);
std::string AddValue(const std::string& source, const std::string& value);
/// The shortest text that reads back as the same double.
std::string AddValue(const std::string& source, double value);
/// Up to seven significant digits.
std::string AddValue(const std::string& source, float value);
} // namespace StringExtension

/// Writes the battle weight of every hero the player owns, with every factor of its formula, to a tab-separated file
/// for the game designers: "<root>/export_stuff/heroes/hero_weight.csv" in the game's writable folder.
class HeroWeightsParametersExporter : public virtual Object {
public:
    static constexpr char DelimeterSymbol = '\t';
    static constexpr char LineEnd = '\n';
    static constexpr char FileSubPath[] = "export_stuff/heroes";
    static constexpr char FileName[] = "hero_weight.csv";

    /// Gives the file's path within the writable folder. A hero or a book that the catalogues lack throws, and then
    /// nothing is written.
    std::string ExportWeightParams(const std::string& rootPath);
    static std::string CreateTitle();
    std::string CreateHeroLine(const GOHero& hero, const GOHeroTemplate& heroFromLib,
                               const List<Ptr<GearData>>& skillbooksData);

private:
    LazyInjection<ISimpleLibrary<GearTemplate>> _gearLibrary;
    LazyInjection<IHeroesLibrary> _heroesLibrary;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IWritableStorage> _storage;

    // What gear and gems would add, kept in the formula for the designers' sheet.
    double _hpGearAdd = 0;
    double _dmgGearAdd = 0;
    double _hpGemsAdd = 0;
    double _dmgGemsAdd = 0;
    double _critGearAdd = 0;
};

} // namespace WeightExporter

/// Delays that a developer may set for trying a slow network; nothing reads them yet.
namespace NetworkConditioner {
int receiveDelayMs();
void setReceiveDelayMs(int milliseconds);
int sendDelayMs();
void setSendDelayMs(int milliseconds);
} // namespace NetworkConditioner

} // namespace tw
