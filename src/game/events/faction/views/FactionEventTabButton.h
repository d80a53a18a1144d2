#pragma once

#include "game/gui/controls/tabs/TabButton.h"

namespace tw {

class Image;
class Text;

/// The tab of one stage of the faction event: its number or a mark of its state, and how many of its goals are done.
class FactionEventTabButton : public TabButton {
    TW_CLASS(FactionEventTabButton, TabButton);

public:
    enum class Statuses { Locked = 0, Done = 1, Progress = 2, Future = 3 };
    static constexpr std::uint32_t ProgressColor = 0xFF9000;
    static constexpr char SpritesPath[] = "GUI/Sprites/Tabs/";

    /// The picture of stage `index` (from 0), in front or behind the others.
    static std::string backgroundPath(int index, bool selected);

    /// `index` counts from 0; `maxValue` is the stage's number of goals.
    void init(int index, int maxValue);
    void update(Statuses status, int curValue);
    void setSelected(bool selected) override;

private:
    void showBackground(bool selected);

    Ref<Image> _background;
    Ref<Image> _circle;
    Ref<Text> _number;
    Ref<Image> _doneIcon;
    Ref<SceneObject> _lockIcon;
    Ref<Text> _progress;

    int _index = 0;
    int _maxValue = 0;
};

} // namespace tw
