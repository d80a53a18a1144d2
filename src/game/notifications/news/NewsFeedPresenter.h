#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the news feed as it is made.
class NewsFeedPresenter : public virtual Object {
public:
    NewsFeedPresenter();
};

} // namespace tw
