/*
 * Fills one row of a tournament's battle log from a battle record and the two players' standings
 * entries. The battle's type picks the icon and the turn of the background, while its result alone
 * picks the colours and the caption.
 */
#include "game/events/tournaments/TournamentBattle.h"
#include "game/data/localization/ILocalization.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/parsers/TournamentBattleLog.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

TW_FIELDS(TournamentBattle, _backgrounds, _leftBackground, _rightBackground, _typeImage, _attackSprite, _defendSprite,
          _result, _leftProfile, _rightProfile);

namespace {

/// A defence turns the two halves round, so that the rival's side comes first.
constexpr float kDefenceTurn = 180;

} // namespace

void TournamentBattle::update(const Ptr<TournamentBattleInfo>& data, const std::string& activityId,
                              const Ptr<UserWrapper>& self, const Ptr<UserWrapper>& other) {
    object()->setActive(true);
    const bool attack = data->type == TournamentBattleInfo::Type::attack;
    _typeImage->setSprite(attack ? _attackSprite : _defendSprite);
    // Set for an attack too, so that a row which last showed a defence turns back to 0.
    _backgrounds->transform()->setLocalEulerAngles({0, 0, attack ? 0 : kDefenceTurn});

    const bool won = data->result;
    const Color mark = won ? Color::white() : GUIConstant::DifficultyColors[2];
    _result->setColor(mark);
    _typeImage->setColor(mark);
    // The colours go by the result and not by the type: the turn above carries each half's colour
    // round with it.
    _leftBackground->setColor(won ? GUIConstant::ColorAction() : GUIConstant::ColorInfo());
    _rightBackground->setColor(won ? GUIConstant::ColorInfo() : GUIConstant::ColorAction());

    // Without an entry for the player, the left profile keeps what it showed before.
    if (self) {
        ProfileViewExtension::update(_leftProfile, self->userId, activityId);
    }
    // A rival who has left the standings is still shown, from the users' cache.
    ProfileViewExtension::update(_rightProfile, other ? other->userId : data->opponentId, activityId);

    // The translation must come first, as the next line reads the caption back from the label to
    // put it in capitals.
    localization()->translate(won ? "win" : "lose", _result);
    _result->setText(service<ILocalization>()->upperCase(_result->text()));
}

} // namespace tw
