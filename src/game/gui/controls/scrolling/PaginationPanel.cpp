/*
 * The two buttons and `refresh` meet in `pageButtonClick`, which stores the page, hides the button
 * that would lead past either end, rewrites the counter and raises `onPageChange`.
 */
#include "game/gui/controls/scrolling/PaginationPanel.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace tw {

TW_TABLE(PaginationPanel) {
    TW_MEMBERS(_pageNumberText);
    TW_OPTIONAL(_previousPage, _nextPage);
}

void PaginationPanel::whenCreated() {
    if (_previousPage) {
        _previousPage->onClick += bind(this, [this] { turn(-1); });
    }
    if (_nextPage) {
        _nextPage->onClick += bind(this, [this] { turn(1); });
    }
}

void PaginationPanel::turn(int pages) {
    if (_pagesCount > 0) {
        // Adding the count keeps the sum from going negative: with 5 pages, a step back from 0
        // gives (0 - 1 + 5) % 5 = 4.
        pageButtonClick((_current + pages + _pagesCount) % _pagesCount);
    }
}

void PaginationPanel::refresh(int pagesCount, int currentPage) {
    // Stored first, since `pageButtonClick` reads it.
    _pagesCount = pagesCount;
    pageButtonClick(currentPage);
}

void PaginationPanel::pageButtonClick(int index) {
    _current = index;
    if (_previousPage) {
        _previousPage->object()->setActive(index != 0);
    }
    if (_nextPage) {
        _nextPage->object()->setActive(_pagesCount > 1 && index + 1 != _pagesCount);
    }
    _pageNumberText->setText(_pagesCount < 2 ? "" : format("{0}/{1}", index + 1, _pagesCount));
    onPageChange(index);
}

} // namespace tw
