#include "game/ships/techtree/scene/CabinInfoButtonRedirect.h"

#include "base/Fields.h"

namespace tw {

TW_TABLE(CabinInfoButtonRedirect) {}

/// The lifting that ends a drag is no tap.
void CabinInfoButtonRedirect::onPointerClick(PointerEventData&) {
    if (!_isDragging) {
        onClick();
    }
}

} // namespace tw
