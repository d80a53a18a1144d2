/*
 * Closes the descriptor on destruction, unless it is negative, as after a move.
 */
#include "game/core/net/FileDescriptor.h"

#include <unistd.h>

namespace tw {

FileDescriptor::~FileDescriptor() {
    if (_value >= 0)
        ::close(_value);
}

} // namespace tw
