#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class Text;

/// Previous and next buttons with a page counter. Pages count from 0.
class PaginationPanel : public Component {
    TW_CLASS(PaginationPanel, Component);

    /// Also raised by `refresh`.
    Event<int> onPageChange;

    void refresh(int pagesCount, int currentPage);
    void pageButtonClick(int index);

protected:
    void whenCreated() override;

private:
    void turn(int pages);

    Ref<Button> _previousPage;
    Ref<Button> _nextPage;
    Ref<Text> _pageNumberText;
    int _current = 0;
    int _pagesCount = 0;
};

} // namespace tw
