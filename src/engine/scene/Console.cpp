/*
 * Prints messages to standard error and passes them on to one event. The public functions all go
 * through `write`, whose lock guards the flags and keeps messages from different threads apart.
 */
#include "engine/scene/Console.h"

#include <cstdio>
#include <mutex>

namespace tw::Console {

namespace {

using MessageKind = ConsoleMessage::Kind;

// Recursive, since a subscriber may log on the thread that already holds the lock.
std::recursive_mutex writing;
bool prints = true;
bool exceptionsOnly = false;
bool inHook = false;

void print(const char* label, const std::string& text) {
    if (prints) {
        std::fprintf(stderr, "%s%s\n", label, text.c_str());
    }
}

void write(MessageKind kind, const char* label, std::string text) {
    const std::lock_guard lock(writing);
    if (exceptionsOnly && kind != MessageKind::Exception) {
        return;
    }
    print(label, text);
    // A hook that logs, or fails, must not start an endless round.
    if (std::exchange(inHook, true)) {
        // The nested message has been printed by now; only its event is skipped.
        return;
    }
    try {
        onMessage()({kind, std::move(text)});
    } catch (const std::exception& failure) {
        print("exception in the log hook: ", failure.what());
    }
    inHook = false;
}

} // namespace

void info(std::string text) {
    write(MessageKind::Info, "", std::move(text));
}

void warning(std::string text) {
    write(MessageKind::Warning, "warning: ", std::move(text));
}

void error(std::string text) {
    write(MessageKind::Error, "error: ", std::move(text));
}

void exception(const std::string& where) {
    try {
        // Throws the current exception again to learn its type. Outside a catch block there is
        // none, and a bare `throw` ends the program.
        throw;
    } catch (const std::exception& failure) {
        write(MessageKind::Exception, "exception: ", std::string(failure.what()) + " (in " + where + ")");
    } catch (...) {
        write(MessageKind::Exception, "exception: ", "Unknown exception (in " + where + ")");
    }
}

Event<const ConsoleMessage&>& onMessage() {
    static Event<const ConsoleMessage&> event;
    return event;
}

void setPrinting(bool printing) {
    const std::lock_guard lock(writing);
    prints = printing;
}

void setExceptionsOnly(bool only) {
    const std::lock_guard lock(writing);
    exceptionsOnly = only;
}

} // namespace tw::Console
