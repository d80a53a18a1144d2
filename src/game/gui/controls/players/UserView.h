#pragma once

#include "engine/ui/RectTransform.h"
#include "game/gui/controls/carousel/RowFactory.h"
#include "game/gui/controls/carousel/RowsView.h"
#include "game/gui/controls/players/PersonElement.h"

namespace tw {

class IDisposable;
class IEventDispatcher;
class IPlayerState;
class Payload;

/// The scrolling list of player rows that every list of players is built on. It keeps one row's menu open at most,
/// gives the last row room for its menu, closes the menu when the list is dragged, and shows new public data of the
/// players it lists as soon as the clan model reports it. `UserListView` adds the rows of a data type.
class UserView : public RowsView {
    TW_CLASS(UserView, RowsView);

    static constexpr int ContextVisibleItems = 4;
    static constexpr float ContextSize = 160;
    static constexpr float ScrollDelta = 10;

    void deactivateLastContext();
    /// The click of a row's menu button.
    void activateContext(const std::string& userId);
    virtual void setUpdateUsers(const Ptr<GOUserInfoWrapper>& userInfo);
    void clearData();
    void changeLastElement();
    /// Takes the changed part of the document's "users_info".
    void updateUsersFromList(const Payload& value);

    /// The user id of the list's last entry, whose menu needs room below it.
    std::string lastElementUserId;
    /// Whether the rows' menus open below them rather than over them; only then does the last row need room.
    bool menuDropsBelowRow = false;
    const List<Ref<PersonElement>>& rows() const { return userElements; }
    int size() const { return _size; }

protected:
    void whenCreated() override;
    void whenDestroyed() override;
    void lateUpdate() override;

    /// Gives the row the view's handlers and the viewing player, and keeps it.
    void adopt(const Ref<PersonElement>& row);
    void showCount(int count);
    std::string playerId() const;

    List<Ref<PersonElement>> userElements;
    LazyInjection<IEventDispatcher> _eventDispatcher;
    LazyInjection<IPlayerState> _playerState;

private:
    std::string _lastOpenUserContext;
    float _contentLastPos = 0;
    int _size = 0;
    Ptr<IDisposable> _profileListener;
};

/// A `UserView` whose rows are `TRow`s, each showing one `TData`. Its template holds the row template as a hidden
/// child; every row is a copy of it.
template <class TRow, class TData>
class UserListView : public UserView, public RowFactory<TRow, TData> {
public:
    void setDataSource(List<TData> content) {
        clearData();
        _carousel = make<Carousel<TData>>(_scrollRect, this);
        _carousel->ResetScroller();
        showCount(content.count());
        _carousel->Init(std::move(content));
    }

protected:
    using RowFactory<TRow, TData>::_carousel;

    /// Wires a new row's own events.
    virtual void prepare(const Ref<TRow>&) {}

    void rowMade(const Ref<TRow>& row) override {
        adopt(row);
        prepare(row);
    }
};

} // namespace tw
