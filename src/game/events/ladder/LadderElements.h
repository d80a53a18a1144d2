#pragma once

// The rows of the ladders: the shared player and clan rows, with the place and the power of the day or of all time.

#include "game/clan/widgets/ClanElement.h"
#include "game/gui/controls/players/PersonElement.h"

namespace tw {

struct GOUserInfoWrapper;

class PlayerLadderElement : public PersonElement {
    TW_CLASS(PlayerLadderElement, PersonElement);

    bool isDaily = false;

    void SetData(const Ptr<GOUserInfoWrapper>& entry);

private:
    Ref<Text> _positionText;
    Ref<Image> _positionImage;
    Ref<SceneObject> _myPositionIcon;
};

class ClanLadderElement : public ClanElement {
    TW_CLASS(ClanLadderElement, ClanElement);

    bool isDaily = false;

    void SetData(const Ptr<GOClanMeta>& entry) override;

private:
    Ref<Button> _powerIcon;
    Ref<Text> _powerText;
};

/// "+5", "0" and "-3": a day's change of power.
std::string powerDeltaText(std::int64_t delta);

} // namespace tw
