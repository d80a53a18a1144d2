#pragma once

namespace tw {

void installGameAudio();

} // namespace tw
