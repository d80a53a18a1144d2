#pragma once

#include "base/Object.h"

namespace tw {

/// What the interface of a server-backed model extends, virtually: `class IClanModel : public virtual IServerModel`.
class IServerModel : public IDisposable {};

} // namespace tw
