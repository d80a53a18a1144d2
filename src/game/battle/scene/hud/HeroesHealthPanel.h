#pragma once

#include "engine/scene/Component.h"

namespace tw {

class BattlePortrait;
class Damage;
class IResourceManager;
enum class HeroSide;

/// The portraits of all living heroes, left to right in the order of their turns. Whoever acts stands first and is
/// drawn larger. An operation on a hero without a portrait does nothing.
class HeroesHealthPanel : public Component {
    TW_CLASS(HeroesHealthPanel, Component);

    static constexpr char PortraitPath[] = "BattlePortraits/BattlePortrait";
    static constexpr char SpecialIconsPath[] = "GUI/Sprites/SpecialIcons/icon_{0}";

    void init(Ptr<IResourceManager> resourceManager);
    void shutdown() { clearPortraits(); }

    Ref<BattlePortrait> addPortrait(int heroId, const std::string& heroName, float heroMaxHealth,
                                    float heroCurrentHealth, HeroSide side, const std::string& heroAbility,
                                    bool factionBuffActive, const std::string& appendId);
    void addPortrait(int heroId, HeroSide side, const Ref<BattlePortrait>& portrait);
    void clearPortraits();

    Ref<BattlePortrait> getPortraitById(int heroId) const;
    Ref<BattlePortrait> getPortraitByPosition(int portraitPosition) const;
    /// In the order of their creation.
    List<Ref<BattlePortrait>> getBattlePortraits(HeroSide side) const;

    /// A new order: start, and then name each hero in turn. Nothing moves until the next layout. A pass needs no
    /// end: a portrait left out keeps its place until its own destroy animation takes it away.
    void startArrangePortraits() { _portraitPosition = 0; }
    void changePortraitPosition(int heroId);
    void updatePortraitsPositions();
    /// Marks the first portrait as acting and these as its targets, and lays the row out. Whoever stands first is
    /// the one who acts, so the acting hero is not named. The attacker's, the defenders' and the others' looks are
    /// a line or two each, so they stand here rather than in operations of their own.
    void animateNewTurn(const List<int>& defendersId);

    /// `damage` may be empty.
    void updateHealth(int id, float newValue, const Ptr<Damage>& damage, bool isDeath, float heal);
    /// After all the numbers of a step: keeps those of neighbours apart.
    void sortDamage();
    void changePortraitBuff(int id, int positiveCount, int negativeCount, bool isPoisoned, bool isStunned);
    void showState(int portraitId, const std::string& stateName, bool isPoisonOrStun);

    /// Whether the player may use the hero's special ability now.
    void toggleSpecialActive(int id, bool isVisible);
    /// Whether the hero's next turn is its special ability.
    void setPortraitSpecial(int portraitId, bool isSpecial);
    void hideSpecialName(int portraitId);
    /// The look of all portraits while the tactics are offered.
    void changeSpecialVisible(bool visible);

private:
    // The portrait's rectangle is its own `RectTransform`, and a pass's "arranged" mark would be read by no one,
    // since a portrait left out of the order keeps its place until it is destroyed; so neither is kept here.
    struct PortraitMeta : virtual Object {
        int heroId = 0;
        HeroSide side{};
        Ref<BattlePortrait> portrait;
        int prevPosition = 0;
        /// 0 is acting now; -1 until the first order is given.
        int position = -1;
        bool isSpecial = false;
        bool isSpecialActive = false;
        bool isTeleported = false;
        bool showDamage = false;
    };

    Ptr<PortraitMeta> metaOf(int heroId) const;
    List<Ptr<PortraitMeta>> inTurnOrder() const;
    Routine movePortrait(Ptr<PortraitMeta> meta, float x);
    void portraitDestroyAnim(Ref<BattlePortrait> portrait);

    float portraitsSpace = 10;
    float damageOffset = 0;
    /// Off for a panel that fills `portraitPositions`, from the last to the first.
    bool isInitiativePanel = true;
    List<Ref<SceneObject>> portraitPositions;

    List<Ptr<PortraitMeta>> _portraits;
    List<Ref<SceneObject>> _trashPortraits;
    int _portraitPosition = 0;
    Ptr<IResourceManager> _resourceManager;
};

} // namespace tw
