#pragma once

#include "engine/ui/controls/Selectable.h"

namespace tw {

/// Raises `onClick` when a finger is lifted over it.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    TW_CLASS(Button, Selectable);

public:
    Event<> onClick;

    void onPointerClick(PointerEventData& event) override;
    void onSubmit() override;
};

} // namespace tw
