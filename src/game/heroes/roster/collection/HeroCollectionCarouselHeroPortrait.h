#pragma once

#include "game/gui/core/notices/NotificationType.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"

namespace tw {

/// One cell of the hero collection, with its badge.
class HeroCollectionCarouselHeroPortrait : public HeroPortraitExtension {
    TW_CLASS(HeroCollectionCarouselHeroPortrait, HeroPortraitExtension);

    struct Environment {
        /// The list shows owned heroes.
        bool collected = false;
        bool notifEnable = false;
        Action<const Ref<HeroPortrait>&> onClicked;
        Action<const Ptr<PlayerHero>&> onHeroChanged;
        Action<> onAnimationFinished;
        Action<const Ref<HeroPortraitExperience>&> syncUpgradeArrow;
    };

    /// What marks a card of the owned heroes, or of the others; their tab counts the same.
    static List<NotificationType> badgeTypes(bool collected);

    void SetEnvironment(Environment environment) { _environment = std::move(environment); }
    void Init(const Ptr<PlayerHero>& hero) override;
    void ItemClick() override;

protected:
    /// A tap opens the hero, or at least clears the hero's news.
    bool answersTaps() const override { return true; }

private:
    void listenToCard();
    void resetBadge();

    Environment _environment;
};

} // namespace tw
