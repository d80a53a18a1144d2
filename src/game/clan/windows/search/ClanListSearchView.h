#pragma once

#include "game/clan/widgets/ClanElement.h"
#include "game/clan/widgets/ClanListView.h"

namespace tw {

class Button;
struct Color;
class Image;
class Text;

/// A clan found by a search, with its join button, or the reason why the player may not join.
class ClanSearchElement : public ClanElement {
    TW_CLASS(ClanSearchElement, ClanElement);

    enum class lockReason {
        clan_request_sended,
        clan_requirements,
        clan_requirements_power,
        clan_requirements_rating,
        clan_in_war
    };

    Event<const std::string&> onJoinClick;
    Event<const std::string&> onItemClick;

    void SetData(const Ptr<GOClanMeta>& data) override;
    /// The server would not take the player in: the row stops waiting and says why. False when it has no words for
    /// the reason.
    bool joinRefused(const std::string& reason);

protected:
    void whenCreated() override;

private:
    void lock(lockReason reason);
    void join();
    void showLockTooltip();
    void showRejectText(const char* state, const Color& colour);

    Ref<SceneObject> joinElements;
    Ref<Button> joinButton;
    Ref<Image> joinSprite;
    Ref<Text> buttonText;
    Ref<Text> clanReject;
    Ref<Button> _infoButton;
    bool _lockedJoin = false;
    std::string _joinFailedReason;
};
TW_ENUM(ClanSearchElement::lockReason);

/// The pages of clans found.
class ClanListSearchView : public ClanListView<Ptr<GOClanMeta>, ClanSearchElement> {
    TW_CLASS(ClanListSearchView, ClanListViewCore);

    Event<const std::string&> onClanJoin;
    Event<const std::string&> onClanShowInfo;

    /// Tells the row of the clan, when it is in sight, that its join was refused. False when no row said why.
    bool joinRefused(const std::string& clanId, const std::string& reason);

protected:
    const Ref<ClanSearchElement>& rowTemplate() const override { return _row; }
    void initElement(const Ref<ClanSearchElement>& row) override;

private:
    Ref<ClanSearchElement> _row;
};

} // namespace tw
