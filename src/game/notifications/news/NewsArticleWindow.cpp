/*
 * Fills the article window from one news: a title, a picture if there is one, and the text.
 */
#include "game/notifications/news/NewsArticleWindow.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/data/player/GONewsFeed.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/notifications/news/NewsFeedViewItem.h"

namespace tw {

TW_FIELDS(NewsArticleWindow, _title, _picture, _pictureLayout, _text);

void NewsArticleWindow::init(const Ptr<NewsFeedInfoWrapper>& item) {
    // A news without settings or without a title key shows its raw subtype, so the title still
    // says something.
    const std::string titleKey = item->settings ? item->settings->title_l10n : std::string();
    _title->setText(titleKey.empty() ? item->info->subtype : localization()->localized(titleKey));
    const Ptr<Sprite> picture = NewsFeedViewItem::newsPicture(item->info->img_id);
    _picture->object()->setActive(picture != nullptr);
    if (picture) {
        _picture->setSprite(picture);
        // The layout element gets the sprite's own height, so the column reserves as much room as
        // the picture takes; without a sprite the picture is switched off instead.
        _pictureLayout->setPreferredHeight(picture->size().y);
        _picture->rectTransform()->setSizeDelta(picture->size());
    }
    _text->setText(NewsFeedViewItem::getLocalization(*localization(), item->info->message));
}

} // namespace tw
