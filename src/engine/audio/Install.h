#pragma once

namespace tw {

void installAudio();

} // namespace tw
