#include "game/core/log/LocalOutputLogThread.h"

#include "base/Clock.h"
#include "engine/device/Device.h"
#include "game/core/log/ILog.h"

#include <cerrno>
#include <filesystem>

namespace tw {

std::string LocalOutputLogThread::LogItem::toString() const {
    static constexpr const char* kTypeNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return format("{0} {1}: {2}\n{3}", time.toString("yyyy-MM-dd HH:mm:ss"), kTypeNames[static_cast<int>(type)],
                  condition, stackTrace);
}

LocalOutputLogThread::LocalOutputLogThread(Ptr<ILog> log, Ptr<IClock> clock)
    : _log(std::move(log)), _clock(std::move(clock)) {}

LocalOutputLogThread::~LocalOutputLogThread() {
    stopLogging();
}

bool LocalOutputLogThread::startLogging() {
    stopLogging();
    try {
        openFile();
    } catch (const std::exception& error) {
        _log->LogErrorFormat("LocalOutputLogThread", "Failed to start logging: {0}", error.what());
        return false;
    }
    _stopping = false;
    _logThread = std::thread(&LocalOutputLogThread::writeUntilStopped, this);
    return true;
}

void LocalOutputLogThread::addLogItem(std::string condition, std::string stackTrace, LogType type) {
    const std::lock_guard lock(_mutex);
    _logQueue.push_back({std::move(condition), std::move(stackTrace), type, _clock->localNow()});
    _changed.notify_all();
}

// Waits until every queued item is in the file: the caller is the suspend, after which the device may end the process
// without another word.
void LocalOutputLogThread::flush() {
    if (!_logThread.joinable())
        return;
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _logQueue.empty() && !_writing; });
}

// The items still queued are written before the thread ends rather than dropped: the exceptions of a run's last
// moments are the ones most worth keeping.
void LocalOutputLogThread::stopLogging() {
    if (!_logThread.joinable())
        return;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _changed.notify_all();
    }
    _logThread.join();
    std::fclose(std::exchange(_file, nullptr));
}

void LocalOutputLogThread::openFile() {
    namespace fs = std::filesystem;
    const fs::path folder = Device::dataFolder();
    const fs::path current = folder / "output.log";
    const fs::path previous = folder / "output_old.log";
    fs::create_directories(folder);
    fs::remove(previous);
    if (fs::exists(current))
        fs::rename(current, previous);
    _file = std::fopen(current.c_str(), "ae");
    if (!_file)
        throw std::system_error(errno, std::generic_category(), current.string());
}

void LocalOutputLogThread::writeUntilStopped() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_logQueue.empty(); });
        if (_logQueue.empty())
            return;
        // The batch is taken out and written without the lock, so that a thread that meets an exception never waits
        // for the file.
        const std::vector<LogItem> batch = std::exchange(_logQueue, {});
        _writing = true;
        lock.unlock();

        for (const LogItem& item : batch) {
            const std::string text = item.toString() + '\n';
            std::fwrite(text.data(), 1, text.size(), _file);
        }
        std::fflush(_file);

        lock.lock();
        _writing = false;
        _changed.notify_all();
    }
}

} // namespace tw
