#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The machine that the game runs on, and the folders it may use.
namespace tw::Device {

/// The writable folder that lasts between runs.
const std::string& dataFolder();
/// Writable too, for what can be fetched again.
std::string cacheFolder();
/// Creates the folder; empty means the user's default one. Throws, saying why, when it cannot be used.
void setDataFolder(std::string folder);
/// Why the folder cannot serve as the data folder, such as "it is a file"; empty when it can. It is created if missing.
std::string dataFolderProblem(const std::string& folder);
/// The folder of the running program, which holds "content" and "generated".
std::string programFolder();

/// 32 hex digits, made once for each data folder. A missing or damaged id is asked of the recovery; only when that
/// knows no id either is a new one made.
std::string id();
/// Whether the text has the form of an id.
bool isWellFormedId(std::string_view id);
/// Finds the id again from a copy of its own, or gives an empty text. While it runs, `id` gives an empty text.
void setIdRecovery(std::function<std::string()> recover);
std::string model();
std::string operatingSystem();
int processorCount();
int memoryMegabytes();
/// The user's language and, when known, country: "en-US", "ru".
std::string locale();
/// Such as "Europe/Lisbon". The offset is the clock's to tell.
std::string timeZone();

std::string clipboard();
void setClipboard(std::string_view text);

/// Opens an http, https or mailto address in the user's program for it; false for any other. Without a window on a
/// display, the address is only noted.
bool openUrl(std::string_view url);
const std::string& lastOpenedUrl();

bool keepsScreenAwake();
void setKeepScreenAwake(bool awake);

} // namespace tw::Device
