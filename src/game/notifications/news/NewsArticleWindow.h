#pragma once

#include "game/gui/core/views/GUIDialog.h"
#include "game/notifications/news/INewsArticleView.h"
#include "game/notifications/news/NewsFeedRecords.h"

namespace tw {

class Image;
class LayoutElement;
class Text;

/// A news of the ship's notices or the harbour gossip, in full.
class NewsArticleWindow : public GUIDialog, public INewsArticleView {
    TW_CLASS(NewsArticleWindow, GUIDialog);

    void init(const Ptr<NewsFeedInfoWrapper>& item) override;

private:
    Ref<Text> _title;
    Ref<Image> _picture;
    Ref<LayoutElement> _pictureLayout;
    Ref<Text> _text;
};

} // namespace tw
