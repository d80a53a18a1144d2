/*
 * Keeps the latest local fault under a mutex and maps faults to text keys. A newer fault replaces
 * the older one until `clear` drops it.
 */
#include "game/core/storage/LocalFaults.h"

namespace tw {

const char* LocalFaults::textKey(LocalFault fault) {
    switch (fault) {
    case LocalFault::StorageFull:
        return "error/local/storage_full";
    case LocalFault::StorageUnwritable:
        return "error/local/storage_unwritable";
    case LocalFault::CertificateFile:
        return "error/local/certificate_file";
    case LocalFault::RouterAddress:
        return "error/local/router_address";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn about an unhandled fault.
    return "error/connection_error";
}

void LocalFaults::note(LocalFault fault) {
    const std::lock_guard lock(_mutex);
    _latest = fault;
}

std::optional<LocalFault> LocalFaults::latest() const {
    const std::lock_guard lock(_mutex);
    return _latest;
}

void LocalFaults::clear() {
    const std::lock_guard lock(_mutex);
    _latest.reset();
}

} // namespace tw
