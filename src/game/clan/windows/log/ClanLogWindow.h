#pragma once

#include "engine/ui/events/PointerHandlers.h"
#include "game/data/clan/ClanEnums.h"
#include "game/gui/controls/players/UserView.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class ClanIconItem;
class ClanInfoView;
class RewardPanel;
struct GOClanLog;
struct GOInnerClanInfo;

/// One line of the clan's log: for the clan's own doings an icon, a title and the change of stash or rating; for its
/// members the player's card and a sentence.
class ClanLogElement : public ClanPersonElement, public ICarouselItem<Ptr<GOClanLog>> {
    TW_CLASS(ClanLogElement, ClanPersonElement);

    void Init(const Ptr<GOClanLog>& data) override;

private:
    void showIcon(ClanLogType type);
    void showStashPart(const GOClanLog& line);
    void showRatingPart(const GOClanLog& line);
    void showMemberPart(const GOClanLog& line);
    void showChange(int change);
    std::string titleOf(const GOClanLog& line);

    Ref<SceneObject> userInfo;
    Ref<SceneObject> eventInfo;
    Ref<Text> info;
    Ref<Text> eventName;
    Ref<Text> additional_description;
    Ref<Text> up;
    Ref<Text> down;
    Ref<Text> clanRating;
    Ref<RewardPanel> stashData;
    Ref<SceneObject> eventLogo;
    Ref<SceneObject> bossLogo;
    Ref<SceneObject> seasonLogo;
    Ref<SceneObject> stashLogo;
    Ref<ClanIconItem> clanLogo;
};

class ClanLogView : public UserListView<ClanLogElement, Ptr<GOClanLog>> {
    TW_CLASS(ClanLogView, UserView);

protected:
    const Ref<ClanLogElement>& rowTemplate() const override { return _row; }

private:
    Ref<ClanLogElement> _row;
};

/// The log of the player's clan under one of three filters: the stash, the rating, the members. A tap anywhere on it
/// closes the open filter list.
class ClanLogWindow : public GUIDialog, public IPointerClickHandler {
    TW_CLASS(ClanLogWindow, GUIDialog);

    ClanLogFilter logFilter() const { return _logFilter; }
    void setLogFilter(ClanLogFilter filter);
    void filterChange(int index);
    void setClanData(const std::string& clanId, const Ptr<GOInnerClanInfo>& clanDataInfo, int clanMembers, int online);
    void setLogs(List<Ptr<GOClanLog>> list);
    void setEmptyTextVisible(bool visible);
    void changeLogsData();
    void onPointerClick(PointerEventData& event) override;

protected:
    void whenCreated() override;

private:
    Ref<ClanInfoView> _clanInfo;
    Ref<ClanLogView> _logs;
    Ref<Button> _mainBtn;
    Ref<Text> _mainTxt;
    Ref<SceneObject> _filterItems;
    /// Plain kit buttons: none ever looks selected, so there is no selection look to reset when the window is made.
    List<Ref<Button>> _filterBtns;
    Ref<SceneObject> _emptyText;
    ClanLogFilter _logFilter = ClanLogFilter::clan_stash_log;
    List<Ptr<GOClanLog>> clanLogList;
};

} // namespace tw
