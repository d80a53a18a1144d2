/*
 * Answers questions about the machine from the environment, the file system, the kernel's names
 * and SDL, and keeps the process-wide state behind the setters. setDataFolder has to succeed
 * before dataFolder, cacheFolder or id is called, since these throw until then. The clipboard, the
 * opening of addresses and the screen saver reach the desktop only while Window::isOnDisplay()
 * holds; without a display the values kept here stand alone.
 */
#include "engine/device/Device.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/device/Files.h"
#include "engine/device/Window.h"

#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <sys/utsname.h>
#include <unistd.h>

namespace tw::Device {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdLength = 32;

std::string currentDataFolder;
std::function<std::string()> idRecovery;
/// The recovery may build services that ask for the id in turn.
bool isRecoveringId = false;
std::string openedUrl;
/// Stands in for the desktop's while there is no display.
std::string ownClipboard;
bool screenAwake = false;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative XDG_DATA_HOME is passed over like an unset one, and HOME decides: "/srv/data" gives
// "/srv/data/tidewell", while "data" gives "$HOME/.local/share/tidewell".
fs::path defaultDataFolder() {
    if (const fs::path shared = environment("XDG_DATA_HOME"); shared.is_absolute()) {
        return shared / "tidewell";
    }
    if (environment("HOME").empty()) {
        throw Error("There is no home folder; name a data folder with --data-dir");
    }
    return fs::path(environment("HOME")) / ".local/share/tidewell";
}

std::string makeId() {
    std::random_device entropy;
    std::string id;
    // Each draw adds eight digits, so four draws reach exactly the 32 that isWellFormedId asks
    // for. It takes lower case only, hence the conversion.
    while (id.size() < kIdLength) {
        id += text::toLower(format("{0:X8}", entropy()));
    }
    return id;
}

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

const std::string& dataFolder() {
    if (currentDataFolder.empty()) {
        throw Error("The data folder is not set");
    }
    return currentDataFolder;
}

std::string cacheFolder() {
    return dataFolder() + "/cache";
}

void setDataFolder(std::string folder) {
    const fs::path path = folder.empty() ? defaultDataFolder() : fs::path(folder);
    if (const std::string problem = dataFolderProblem(path); !problem.empty()) {
        throw Error("Cannot use the data folder " + path.string() + ": " + problem);
    }
    // canonical needs a folder that exists, which the check above has seen to by creating it. The
    // absolute result stays right when the working directory changes later.
    currentDataFolder = fs::canonical(path);
}

std::string dataFolderProblem(const std::string& folder) {
    std::error_code failure;
    if (fs::exists(folder, failure) && !fs::is_directory(folder, failure)) {
        return "it is a file, not a folder";
    }
    // A folder that is there already is no failure here, so an existing one goes on to the
    // permission check.
    fs::create_directories(folder, failure);
    if (failure) {
        return "it cannot be made (" + failure.message() + ")";
    }
    // Creating a file in a folder takes the right to search it as well as to write it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return errno == EROFS || errno == EACCES ? "it is read-only" : std::generic_category().message(errno);
    }
    return {};
}

std::string programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string id() {
    const std::string path = dataFolder() + "/device_id";
    std::error_code unreadable;
    const bool isFile = fs::is_regular_file(path, unreadable);
    const std::string stored = isFile ? text::trim(Files::read(path)) : "";
    if (isWellFormedId(stored)) {
        return stored;
    }
    // A call from within the recovery ends here and writes nothing, so the outer call still
    // settles the id.
    if (isRecoveringId) {
        return {};
    }
    std::string found;
    if (idRecovery) {
        isRecoveringId = true;
        try {
            found = idRecovery();
        } catch (...) {
            // Left set, the flag would make later calls give an empty id for as long as no good
            // one is stored.
            isRecoveringId = false;
            throw;
        }
        isRecoveringId = false;
    }
    if (!isWellFormedId(found)) {
        found = makeId();
    }
    std::error_code ignored;
    // Clears whatever stands at the path. A folder there would make the rename that ends
    // Files::write fail.
    fs::remove_all(path, ignored);
    Files::write(path, found);
    return found;
}

bool isWellFormedId(std::string_view id) {
    const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return id.size() == kIdLength && std::all_of(id.begin(), id.end(), isHexDigit);
}

void setIdRecovery(std::function<std::string()> recover) {
    idRecovery = std::move(recover);
}

std::string model() {
    return format("Desktop {0}", systemNames().machine);
}

std::string operatingSystem() {
    const utsname names = systemNames();
    return format("{0} {1}", names.sysname, names.release);
}

int processorCount() {
    return SDL_GetCPUCount();
}

int memoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string locale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), &SDL_free);
    const std::string language = preferred && preferred->language ? preferred->language : "";
    // "C" and "POSIX" name no language. Otherwise only the first preferred locale counts: "pt"
    // with "BR" gives "pt-BR", and "ru" without a country stays "ru".
    if (language.empty() || language == "C" || language == "POSIX") {
        return "en-US";
    }
    return preferred->country ? language + "-" + preferred->country : language;
}

std::string timeZone() {
    constexpr std::string_view kZoneFolder = "zoneinfo/";
    std::error_code ignored;
    std::string zone = text::trimStart(environment("TZ"), ":");
    if (zone.empty()) {
        // The link's target holds the name: "/usr/share/zoneinfo/Europe/Lisbon" is cut to
        // "Europe/Lisbon" below. When this is no link the path comes back empty, and the answer is
        // "UTC".
        zone = fs::read_symlink("/etc/localtime", ignored);
    }
    if (const std::size_t folder = zone.find(kZoneFolder); folder != std::string::npos) {
        zone.erase(0, folder + kZoneFolder.size());
    }
    return zone.empty() ? "UTC" : zone;
}

std::string clipboard() {
    if (!Window::isOnDisplay()) {
        return ownClipboard;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> contents(SDL_GetClipboardText(), &SDL_free);
    return contents ? contents.get() : "";
}

void setClipboard(std::string_view text) {
    // Kept in either case. It also gives SDL a null-terminated text, which a string_view does not
    // promise.
    ownClipboard = text;
    if (Window::isOnDisplay()) {
        SDL_SetClipboardText(ownClipboard.c_str());
    }
}

bool openUrl(std::string_view url) {
    const std::string lower = text::toLower(url);
    if (!lower.starts_with("https://") && !lower.starts_with("http://") && !lower.starts_with("mailto:")) {
        return false;
    }
    openedUrl = url;
    // SDL hands the address to the desktop's opener as one argument, without a shell.
    return !Window::isOnDisplay() || SDL_OpenURL(openedUrl.c_str()) == 0;
}

const std::string& lastOpenedUrl() {
    return openedUrl;
}

bool keepsScreenAwake() {
    return screenAwake;
}

void setKeepScreenAwake(bool awake) {
    screenAwake = awake;
    if (Window::isOnDisplay()) {
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

} // namespace tw::Device
