/*
 * Tests the log that LogFactory builds from the local settings: its filters, the few lines it
 * keeps, muting and the remote sink, and then the crash log on disk. Each test merges its settings
 * first and creates the log from them, while a fixed clock makes the printed times exact. The
 * remote sink talks to a FakeNetwork, and moving the clock by hand drives its retries.
 */
#include "engine/device/Device.h"
#include "engine/scene/Console.h"
#include "game/core/log/LocalOutputLogThread.h"
#include "game/core/log/LogFactory.h"
#include "game/core/log/StringBuilderMuted.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/RootFolder.h"
#include "support/game/FakeNetwork.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Logging : public GameTest {
protected:
    Logging() { clock()->setUtcNow(DateTime(2024, 3, 1, 14, 5, 9)); }

    Ptr<ILog> logWith(std::string_view localSettings) {
        // The merge changes the shared settings, so what an earlier call in the same test set
        // stays in force unless it is named again.
        service<ISettings>()->mergeSettings(Json::object({{"LocalSettings", Json::parse(localSettings)}}));
        return LogFactory::create(ioc());
    }
};

TEST_F(Logging, WritesTheLinesThatPassTheLevelAndTheFilterAndKeepsTheLastFew) {
    // Six lines are logged. The Debug line fails the level and the "Net" line the filter, which
    // leaves four, and with room for three the oldest is pushed out of the kept log, though not
    // out of the full output.
    const auto log =
        logWith(R"({"minLogLevel": 1, "tempLogStorageCount": 3, "enableLogFilter": true, "logTags": {"Net": false}})");
    log->Log("A", "pushed out");
    log->Log("A", "B", "text");
    log->Log(LogLevels::Debug, "A", "too low");
    log->LogError("Net", "Socket", "filtered");
    log->LogFormat(LogLevels::Warning, "A", "{0} knots", 12);
    // An empty second tag leaves out the colon, and Log does not treat braces as places to fill
    // in.
    log->Log("A", "", "{braces}");

    const std::string kept = "14:05:09: [A:B] text\n14:05:09: [Warning][A] 12 knots\n14:05:09: [A] {braces}\n";
    EXPECT_EQ(log->getTempLog(), kept);
    EXPECT_THAT(logText(), testing::EndsWith("[A] pushed out\n" + kept));
}

TEST_F(Logging, MutingSilencesTheConsoleButForExceptions) {
    const auto log = logWith(R"({"tempLogStorageCount": 1})");
    log->Log("A", "before");
    log->setMute(true);
    // Made while the log is muted, the builder stays silent for good: the text added after
    // unmuting still leaves it empty.
    StringBuilderMuted builder(*log);
    log->LogError("A", "muted");
    Console::error("muted too");
    try {
        throw Error("still heard");
    } catch (const Error&) {
        Console::exception("a test");
    }
    log->setMute(false);
    builder += "text";

    expectError("still heard");
    EXPECT_EQ(log->getTempLog(), "");
    EXPECT_EQ(builder.ToString(), "");
}

TEST_F(Logging, TheRemoteSinkKeepsLinesUntilConnectedAndRetriesUntilShutDown) {
    // The network has to be in place before the log is created, because the sink connects at once.
    const auto network = make<FakeNetwork>(ioc());
    const auto log = logWith(R"({"remoteLogEnabled": true, "remoteLogHost": "collector"})");
    EXPECT_EQ(network->latest().address, "collector:8089");
    log->Log(LogLevels::Warning, "A", "early");
    network->latest().onConnectionError("refused");
    // The retry comes 3000 after the refusal: at 2999 there is still one client, and the last step
    // makes the second.
    advance(2999);
    EXPECT_EQ(network->clients.count(), 1);
    advance(1);
    network->latest().accept();
    log->LogError("A", "B", "late");
    advance(3000);
    const std::string id = Device::id();
    EXPECT_THAT(network->latest().sent, ElementsAre("w:" + id + ":A:early", "e:" + id + ":A:B:late", "p"));

    // After shutdown a lost connection is not retried, so the count of clients stays at 2 however
    // far the clock moves.
    log->shutdown();
    network->latest().end();
    advance(10'000);
    EXPECT_EQ(network->clients.count(), 2);

    // Only the host is given, as remoteLogEnabled is still set from the first call. A port in the
    // host takes the place of 8089.
    logWith(R"({"remoteLogHost": "collector:9000"})");
    EXPECT_EQ(network->latest().address, "collector:9000");
    logWith(R"({"remoteLogHost": ""})")->Log("A", "goes nowhere");
}

TEST_F(Logging, TheCrashLogHoldsThisRunAndKeepsTheOneBefore) {
    const auto read = [](const char* name) { return readWholeFile(Device::dataFolder() + name).value(); };
    const auto writer = IoCHelper::instantiate<LocalOutputLogThread>();
    ASSERT_TRUE(writer->startLogging());
    writer->addLogItem("first run", "trace", LocalOutputLogThread::LogType::Exception);
    writer->stopLogging();

    ASSERT_TRUE(writer->startLogging());
    writer->addLogItem("second run", "", LocalOutputLogThread::LogType::Exception);
    // The writer is still running, so its lines have to be flushed before the file is read.
    writer->flush();
    EXPECT_EQ(read("/output_old.log"), "2024-03-01 14:05:09 Exception: first run\ntrace\n");
    EXPECT_THAT(read("/output.log"), testing::AllOf(HasSubstr("second run"), Not(HasSubstr("first run"))));

    std::filesystem::remove(Device::dataFolder() + "/output_old.log");
    // A folder with something in it now has the name that the last run's log is to be moved to, so
    // the start has to fail and say so. The file of that name goes first, or the folder could not
    // be made.
    std::filesystem::create_directories(Device::dataFolder() + "/output_old.log/in the way");
    EXPECT_FALSE(writer->startLogging());
    expectError("Failed to start logging:");
}

} // namespace
} // namespace tw
