/*
 * Closes the owned descriptor on destruction; a negative value means there is none, while 0 is a
 * valid descriptor.
 */
#include "game/core/platform/FileDescriptor.h"

#include <unistd.h>

namespace tw {

FileDescriptor::~FileDescriptor() {
    if (_value >= 0)
        ::close(_value);
}

} // namespace tw
