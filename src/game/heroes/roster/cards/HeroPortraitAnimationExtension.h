#pragma once

#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {

struct IHero;

/// Starts the animations of a hero card. Those with two heroes show `before` and swap `after` in on their way. A card
/// that is not `single` waits its turn in the group "Heroes" of the window's `AnimatorController`, which sets
/// "HeroesAppeared" after the last.
namespace HeroPortraitAnimationExtension {

using Card = const Ref<HeroPortrait>&;
using Hero = const Ptr<IHero>&;

/// Pops the card up; in the same group, when there is a controller above it.
void animateAppear(Card portrait);
Ref<Animator> initUpgradeReplaceAnimator(Card portrait, Hero before, Hero after, bool single);
/// Ends with `onStarAnimationFinished`; a rise in level also raises `onArrowAnimationFinished`.
void animateUpgraded(Card portrait, Hero before, Hero after, bool single);
void animateOfferUpgraded(Card portrait, Hero before, Hero after, bool single);
void animateReplaced(Card portrait, Hero before, Hero after, bool rotateRight, bool flash, bool single, float speed);
/// Ends with `onPowerUpBuyFinished`.
void animateBuyOfferUp(Card portrait);
void playUpgradeSound(Card portrait);
void addUpgradeReplace(Card portrait);

} // namespace HeroPortraitAnimationExtension

} // namespace tw
