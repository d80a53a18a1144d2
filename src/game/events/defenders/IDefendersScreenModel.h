#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "game/server/models/IServerModel.h"

#include <string>

namespace tw {

struct Defenders;
struct PlayerHero;
struct RecompenseHelper;
template <class T>
class ItemsListViewEventModel;

/// The team that defends the player, and the composing of a new one between `prepareChanges` and `disposeChanges`.
class IDefendersScreenModel : public virtual IServerModel {
public:
    using HeroList = ItemsListViewEventModel<Ptr<PlayerHero>>;

    /// Takes whether the team itself has changed.
    Event<bool> onDefendersChanged;

    /// Never empty.
    virtual Ptr<Defenders> defenders() const = 0;
    /// Both are empty pointers unless a team is being composed.
    virtual Ptr<HeroList> availableHeroesModel() const = 0;
    virtual Ptr<HeroList> newTeamList() const = 0;

    virtual void defendersChangeTeam(const List<std::string>& team) = 0;
    virtual void prepareChanges() = 0;
    /// The weights of the present team and of the composed one.
    virtual int getStartWeight() const = 0;
    virtual int getCurrentWeight() const = 0;
    /// Only new heroes cost gold. The same heroes in another order are no change.
    virtual Ptr<RecompenseHelper> getChangePrice(bool& isChanged) const = 0;
    virtual void removeHero(const std::string& id) = 0;
    /// Puts `draggingHero` into the composed team: in place of `heroClickedIdent`, or else at the end.
    virtual void swapHero(const std::string& heroClickedIdent, const std::string& draggingHero) = 0;
    virtual void disposeChanges() = 0;
};

} // namespace tw
