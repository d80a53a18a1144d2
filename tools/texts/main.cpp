// Packs the texts of each locale, which the repository keeps split by feature, into the one file that ships with the
// client and serves until the first download. A locale without translations gets an empty one.

#include "base/Json.h"
#include "game/data/localization/Locale.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

Json readTexts(const fs::path& file) {
    std::stringstream content;
    content << std::ifstream(file).rdbuf();
    try {
        return Json::parse(content.str());
    } catch (const Error& error) {
        throw Error(file.string() + ": " + error.what());
    }
}

Json gatherTexts(const fs::path& folder) {
    Json texts = Json::object();
    if (fs::exists(folder)) {
        for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), fs::directory_iterator())) {
            for (const auto& [key, text] : readTexts(file).members()) {
                texts.set(key, text);
            }
        }
    }
    return texts;
}

void packAll(const fs::path& source, const fs::path& output) {
    fs::create_directories(output);
    for (const std::string& locale : Locale::allLocals()) {
        const fs::path path = output / ("packed_localization_" + locale + ".json");
        if (!(std::ofstream(path) << gatherTexts(source / locale).dump() << std::flush)) {
            throw Error("Can't write " + path.string());
        }
    }
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: generate-texts <output folder> <folder of the locales>\n", stderr);
        return 2;
    }
    try {
        tw::packAll(argv[2], std::filesystem::path(argv[1]) / "packaged");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
