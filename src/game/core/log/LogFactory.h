#pragma once

#include "base/Ptr.h"

namespace tw {

class IIoC;
class ILog;

namespace LogFactory {

/// Builds the log as the local settings describe it: a console or remote sink, perhaps behind a tag filter.
Ptr<ILog> create(IIoC& ioc);

} // namespace LogFactory
} // namespace tw
