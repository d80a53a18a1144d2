#pragma once

#include "engine/math/Color.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Grayscaler;
class HeroSmallPortrait;
class Image;
class Text;
struct MissionWrapper;

/// One episode of a hunt event's card: its number, its state and the enemy team with its total weight.
class TreasureHuntBattleItem : public GUIView {
    TW_CLASS(TreasureHuntBattleItem, GUIView);

public:
    void init(int index, const Ptr<MissionWrapper>& mission, const std::string& episodeId, bool isCurrent,
              bool isComplete, bool isFailed);
    /// The enemies are shown in full mode, and always on the current episode.
    void setFullMode(bool full);

private:
    Ref<Text> _indexText;
    Ref<HeroSmallPortrait> _portrateTemplate;
    Ref<SceneObject> _completeObject;
    Ref<SceneObject> _failObject;
    Ref<SceneObject> _currentObject;
    Ref<Text> _levelText;
    Ref<SceneObject> _portratesRoot;
    Ref<Image> _background;
    Color _currentBackgroundColor = Color::white();
    Color _nonCurrentBackgroundColor = Color::white();
    Ref<Grayscaler> _grayscaler;
    int _fullHeight = 0;
    int _smallHeight = 0;

    List<Ref<HeroSmallPortrait>> _portrates;
    bool _isCurrent = false;
};

} // namespace tw
