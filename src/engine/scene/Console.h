#pragma once

#include "base/Event.h"

#include <string>

namespace tw {

struct ConsoleMessage {
    enum class Kind { Info, Warning, Error, Exception };

    Kind kind;
    std::string text;
};

/// The engine's log: standard error, and a hook for whoever else wants it. Any thread may write.
namespace Console {

void info(std::string text);
void warning(std::string text);
void error(std::string text);
/// Logs the exception being handled; call it in a catch block. `where` says what was running.
void exception(const std::string& where);

/// Raised on the writer's thread, one message at a time. Subscribe and unsubscribe only while no other thread logs.
Event<const ConsoleMessage&>& onMessage();
void setPrinting(bool printing);
/// Drops every message that is not an exception.
void setExceptionsOnly(bool only);

} // namespace Console

} // namespace tw
