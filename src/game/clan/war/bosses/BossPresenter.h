#pragma once

#include "base/Event.h"
#include "base/List.h"

namespace tw {

class BossView;
class BossWindow;
class ClanEventWrapper;
class GUIBossMediator;
class IClanEventsModel;
class IClanModel;
class IGUIManager;
struct EventMemberInfo;
struct GOHero;

/// Keeps one boss view, a row of the list or the boss window's body, in step with its event, and carries out its
/// buttons: start the event, fight, claim, show the statistics and, on the list, show the boss on the map.
class BossPresenter : public virtual Object {
public:
    static constexpr char BossPointsLoc[] = "dialog/event/count/points";

    /// The boss window closed because the player chose to fight.
    Event<> onNext;

    BossPresenter(Ptr<IGUIManager> guiManager, Ptr<IClanModel> clanModel, Ptr<IClanEventsModel> clanEventsModel);

    /// The mediator is that of the boss window; none for list rows.
    void init(const Ref<BossView>& bossView, const std::string& bossId, const List<Ptr<GOHero>>& enemies,
              const Ptr<GUIBossMediator>& bossMediator);
    void update();

    /// The boss's ranking: clan members without points too, former members only with points.
    static List<Ptr<EventMemberInfo>> buildMembers(const std::string& eventId);

private:
    Ref<BossWindow> bossWindow() const;
    void onActivate();
    void onAttack();
    void onClaim();
    void onShow();
    void openStat();
    void loadMembers();
    void onClosing();
    void waitForActivate();
    void subscribeTo(void (BossPresenter::*handler)());
    /// Logs once what the boss's catalogue entry lacks.
    void reportIncomplete(const ClanEventWrapper& boss);

    Ptr<IGUIManager> _guiManager;
    Ptr<IClanModel> _clanModel;
    Ptr<IClanEventsModel> _clanEventsModel;
    std::string _eventId;
    Ref<BossView> _view;
    bool _isAttacking = false;
    bool _isActivateReceived = false;
    bool _reportedIncomplete = false;
    Ptr<GUIBossMediator> _bossMediator;
    List<Ptr<EventMemberInfo>> _memberList;
};

} // namespace tw
