// Reports selected events (first start, failed downloads, handler exceptions) to the event-log service, with the facts
// needed to find the device. Sending is fire and forget.
#pragma once

#include <string>
#include <vector>

namespace tw::Quern {

/// `additionalData` alternates keys and values.
void SendErrorToQuern(const std::string& errorType, const std::vector<std::string>& additionalData = {});

} // namespace tw::Quern
