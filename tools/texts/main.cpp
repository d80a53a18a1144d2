// Packs the texts of each locale, which the repository keeps split by feature, into the one file that ships with the
// client and serves until the first download, and lists the locales whose texts are whole, which alone the player is
// offered. A locale without translations gets an empty file.
//
// With --compare it only tells a translator how a locale's folder differs from the default locale's, and which of its
// texts call a faction, a hero, a place or a ship otherwise than that thing's own name key does.

#include "game/data/localization/Locale.h"
#include "game/data/localization/LocaleTexts.h"
#include "game/data/localization/NameUse.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& content) {
    if (!(std::ofstream(path) << content << std::flush)) {
        throw Error("Can't write " + path.string());
    }
}

/// Leaves the file's time alone when it would not change, so that what depends on it is not built again.
void update(const fs::path& path, const std::string& content) {
    std::stringstream present;
    present << std::ifstream(path).rdbuf();
    if (present.str() != content) {
        write(path, content);
    }
}

void packAll(const fs::path& source, const fs::path& output) {
    fs::create_directories(output);
    const Json reference = LocaleTexts::gather(source / Locale::English);
    Json finished = Json::array();
    for (const std::string& locale : Locale::allLocals()) {
        const Json texts = LocaleTexts::gather(source / locale);
        write(output / ("packed_localization_" + locale + ".json"), texts.dump());
        if (LocaleTexts::isFinished(reference, texts)) {
            finished.add(locale);
        }
    }
    update(output / "finished_locales.json", finished.dump());
}

int compare(const fs::path& source, const std::string& locale) {
    if (!Locale::allLocals().contains(locale)) {
        std::fprintf(stderr, "'%s' is none of the game's locales\n", locale.c_str());
        return 2;
    }
    const Json english = LocaleTexts::gather(source / Locale::English);
    const Json texts = LocaleTexts::gather(source / locale);
    std::vector<LocaleTexts::Fault> faults = LocaleTexts::compare(english, texts);
    for (LocaleTexts::Fault& fault : NameUse::check(english, texts, locale)) {
        faults.push_back(std::move(fault));
    }
    for (const LocaleTexts::Fault& fault : faults) {
        std::printf("%s: %s\n", fault.key.c_str(), fault.what.c_str());
    }
    std::printf("%s: %zu to mend\n", locale.c_str(), faults.size());
    return faults.empty() ? 0 : 1;
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    const bool comparing = argc == 4 && std::strcmp(argv[1], "--compare") == 0;
    if (argc != 3 && !comparing) {
        std::fputs("usage: generate-texts <output folder> <folder of the locales>\n"
                   "       generate-texts --compare <folder of the locales> <locale>\n",
                   stderr);
        return 2;
    }
    try {
        if (comparing) {
            return tw::compare(argv[2], argv[3]);
        }
        tw::packAll(argv[2], std::filesystem::path(argv[1]) / "packaged");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
