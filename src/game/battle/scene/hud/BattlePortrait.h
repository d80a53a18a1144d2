#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "game/gui/controls/images/ImageWidget.h"

namespace tw {

class Animator;
class BattlePortraitText;
class Button;
class ClipPlayer;
class IParticlePlayer;
class Material;
class ParticleSystem;
class Text;
class TransactionAnimatorHelper;
enum class GOHeroRarity;

/// One hero in the row of turns: its picture, whose shader draws the side's frame and the health, with marks for buffs
/// and the special ability and with the texts that rise over it.
class BattlePortrait : public ImageWidget {
    TW_CLASS(BattlePortrait, ImageWidget);

    static constexpr char WiggleName[] = "wiggle";

    /// The names of two particle templates.
    struct BattlePortraitEffects {
        std::string specialIcon;
        std::string portraitExplosion;
    };

    /// A tap while the portrait is active.
    Event<> onButtonClick;
    Event<Ref<BattlePortrait>> onAnimateDestroy;
    Event<Ref<BattlePortrait>, bool> onSetIsPortraitActive;
    Event<Ref<BattlePortrait>, bool> onSetSpecialActive;

    int heroId = 0;
    /// Raises every tap; the target selector listens here.
    Ref<Button> button;

    std::string imageName() override { return _imageName; }
    void setImageName(const std::string& name) override;
    bool isPlayer() const { return _isPlayer; }
    void setSide(bool isPlayer);
    void setLevel(int level);
    void setRarity(GOHeroRarity rarity);
    void setEnhancement(int enhanceLevel, GOHeroRarity rarity);
    void setFactionBuff(bool active);

    /// The "health value" is the part that is missing, from 0 to 1.
    void setMaxHealth(float amount);
    float getHealthValue();
    void setHealthValue(float newValue);
    void updateHealthBar(float newValue, float time);

    void setPoisoned(bool isPoisoned);
    void setStunned(bool isStunned);
    void changeBuffsCount(int buffsCount);
    void changeDebuffsCount(int debuffsCount);

    void setSpecialIcon(const Ptr<Sprite>& specialSprite);
    void changeSpecialIconVisible(bool isVisible);
    bool isSpecialActive() const;
    void setSpecialActive(bool isActive);
    void animateSpecialIcon();
    void stopAnimateSpecialIcon();

    bool isPortraitActive() const { return _isPortraitActive; }
    void setIsPortraitActive(bool active);
    void buttonClick();
    /// The looks of a target, of one that may be chosen, of the tactics choice and of the acting hero.
    void toggleActive(bool isActive);
    void toggleActiveSelector(bool isActive);
    void toggleTacticVisible(bool isVisible);
    void animateScale(bool upsize);
    /// Full colour, or the greyed look of a hero who takes no part in what happens now.
    void saturate();
    void desaturate();
    float saturation();
    bool isActiveLook() const;

    bool isHated() const { return _isHated; }
    void toggleSelectorParticle(bool isEnable, bool isHate);
    void startWiggle();
    void stopWiggle();
    void shake(bool isCrit);

    float getPortraitWidth() const;
    float getIndent() const { return _isPortraitActive ? indent : 0; }
    void animateTranslate(float xPos, float yPos);
    void animateTeleport(float xPos, float yPos);

    float currentTextOffset() const;
    void showDamage(int amount, bool isCrit, bool isHeal);
    /// Lifts the number that is on show; the next one starts from its usual place.
    void raiseDamage(float distance);
    void showSpecialName(const std::string& specialNameText, const std::string& specialDescriptionText);
    void hideSpecialName();
    void showState(const std::string& stateName, bool isPoisonOrStun);

    /// The portrait goes when its last number starts to fade.
    void death();
    void destroyBattlePortrait();
    bool isDestroyed() const { return _isDestroyed; }

protected:
    void whenCreated() override;
    void whenStarted() override;
    std::string spritesFolder() const override { return "HeroesPortraits"; }
    std::string imageGOName() const override { return "HeroPortrait"; }

private:
    Material& pictureMaterial();
    void changeIconsCount(int count, const Ref<SceneObject>& pattern, List<Ref<SceneObject>>& icons, const char* flag);
    Vec3 tilt() const { return {0, 0, _isStunned ? stunAmount : 0}; }
    Routine wiggle();
    Routine preparePictures();

    Ref<SceneObject> portrait;
    Ref<Image> portraitImage;
    Ref<SceneObject> buffIcon;
    Ref<SceneObject> debuffIcon;
    Vec3 buffsOffset;
    Ref<ClipPlayer> healthAnim;
    Color playerFrameColor;
    Color enemyFrameColor;
    Ref<BattlePortraitText> damageText;
    Ref<BattlePortraitText> portraitText;
    Vec2 normalShakeAmount;
    Vec2 critShakeAmount;
    float normalShakeTime = 0;
    float critShakeTime = 0;
    float wiggleAmount = 0;
    float stunAmount = 0;
    Ref<Image> activeSpecialIcon;
    Ref<Image> specialIcon;
    BattlePortraitEffects effects;
    Ref<SceneObject> deathAnim;
    List<Ref<Image>> enhancementImages;
    List<Ptr<Sprite>> enhanceSprites;
    float portraitWidth = 0;
    float firstPortraitWidth = 0;
    float indent = 0;
    /// The distance that adds 1 to the speed of a slide.
    float transationSpeed = 894;
    Ref<Image> hateImage;
    Ref<Image> rarityImage;
    Ref<Text> levelText;
    Ref<SceneObject> factionBuffIcon;
    Ref<SceneObject> _poisonMark;
    Ref<SceneObject> _stunMark;
    /// Says over the acting hero whose turn it is.
    Ref<Text> _turnLabel;
    Ref<Image> _turnPlate;
    Ref<Animator> _animator;
    Ref<TransactionAnimatorHelper> _transaction;

    bool _isHated = false;
    bool _isStunned = false;
    bool _isDestroyed = false;
    bool _isPortraitActive = false;
    bool _isPlayer = false;
    float _maxHealth = 0;
    std::string _imageName;
    Ref<ParticleSystem> _specialParticle;
    List<Ref<SceneObject>> buffIcons;
    List<Ref<SceneObject>> debuffIcons;
    LazyInjection<IParticlePlayer> _particlePlayer;
};
TW_STRUCT(BattlePortrait::BattlePortraitEffects);

} // namespace tw
