#pragma once

#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {

class LayoutElement;
struct GOHero;
struct GOHeroTemplate;
struct PlayerHero;

/// Fills hero cards from the three kinds of hero record.
namespace HeroPortraitInitializingExtension {

using Card = const Ref<HeroPortrait>&;

/// With `marketHero` the gear shows as a hired hero's.
void initFrom(Card portrait, const Ptr<PlayerHero>& playerHero, bool marketHero = false);
/// Also takes the placeholders of hidden enemies.
void initFrom(Card portrait, const Ptr<GOHero>& goHero);
void initFrom(Card portrait, const Ptr<GOHeroTemplate>& templateHero);

/// These throw for any other record, and for none. A list's data is `payload.object<Record>()`.
void initFromCastWithoutResize(Card portrait, const Ptr<Record>& hero);
void initFromCast(Card portrait, const Ptr<Record>& hero, HeroPortraitSize portraitSize);

/// A locked hero shows no gear unless `forceUpdate` is set.
void updateGear(Card portrait, const Ptr<PlayerHero>& playerHero, bool marketHero, bool forceUpdate);
void updateFactionBuff(Card portrait, const Ptr<GOHero>& goHero);

void setName(ObjectArg portrait, const std::string& heroName, bool isRecovering = false, bool isUpgradable = false,
             bool isActivatable = false);
void setName(ObjectArg portrait, const Ptr<PlayerHero>& playerHero);

/// Centres the card in a parent, at the layout element's preferred size or else at that of its last `resizeCard`.
void setOnParentParams(Card portrait, const Ref<RectTransform>& parentRect,
                       const Ref<LayoutElement>& parentLayout = nullptr);

} // namespace HeroPortraitInitializingExtension

} // namespace tw
