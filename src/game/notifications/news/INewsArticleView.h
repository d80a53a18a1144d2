#pragma once

#include "base/Ptr.h"

namespace tw {

struct NewsFeedInfoWrapper;

/// The article window as the news feed sees it: it fills itself from one news before it is shown.
class INewsArticleView : public virtual Object {
public:
    virtual void init(const Ptr<NewsFeedInfoWrapper>& item) = 0;
};

} // namespace tw
