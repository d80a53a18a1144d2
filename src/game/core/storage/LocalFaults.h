// Faults of the device itself, as opposed to the network: a full or unwritable data folder, a certificate file that
// holds no certificate, a router address that is none. Whatever fails after one of them fails because of it, so the
// message that the player sees names it, and not the connection. Any thread may note one.
#pragma once

#include "base/Object.h"

#include <mutex>
#include <optional>
#include <string>

namespace tw {

enum class LocalFault { StorageFull, StorageUnwritable, CertificateFile, RouterAddress };

class LocalFaults : public virtual Object {
public:
    /// The text key that explains the fault to the player.
    static const char* textKey(LocalFault fault);

    void note(LocalFault fault);
    /// The latest fault since the last `clear`.
    std::optional<LocalFault> latest() const;
    /// A new attempt begins: the faults may have been mended meanwhile.
    void clear();

private:
    mutable std::mutex _mutex;
    std::optional<LocalFault> _latest;
};

} // namespace tw
