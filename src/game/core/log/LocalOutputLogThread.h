// The crash log: "output.log" in the device's data folder holds the exceptions of this run, and "output_old.log" those
// of the run before. A background thread writes it, so whoever met the exception never waits for the file.
#pragma once

#include "base/DateTime.h"
#include "base/Ptr.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {

class IClock;
class ILog;

class LocalOutputLogThread : public virtual Object {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    LocalOutputLogThread(Ptr<ILog> log, Ptr<IClock> clock);
    ~LocalOutputLogThread() override;

    /// False, with an error logged, when the file cannot be prepared.
    bool startLogging();
    /// Any thread may call this.
    void addLogItem(std::string condition, std::string stackTrace, LogType type);
    /// Returns once everything added so far is in the file, as it should be before a suspension.
    void flush();
    /// Writes what is still queued and closes the file.
    void stopLogging();

private:
    struct LogItem {
        std::string condition;
        std::string stackTrace;
        LogType type;
        DateTime time;

        std::string toString() const;
    };

    void openFile();
    void writeUntilStopped();

    Ptr<ILog> _log;
    Ptr<IClock> _clock;
    std::FILE* _file = nullptr;
    std::thread _logThread;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<LogItem> _logQueue;
    bool _writing = false;
    bool _stopping = false;
};

} // namespace tw
