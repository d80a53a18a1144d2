#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Text;

/// A label that pops up large, settles and fades out, in unscaled time. The template is "GUI/Widgets/BattleLabel".
class BattleLabel : public Component {
    TW_CLASS(BattleLabel, Component);

    /// A key without a text shows as it is. The label always plays as in a battle: there is no editing preview
    /// that would hold it at its resting size.
    void show(const std::string& key);
    /// Shows a known ability name, to judge the template by eye.
    void test();

    int maxSize = 120;
    int size = 90;
    float showTime = 0.2f;
    float waitTime = 1;
    float hideTime = 0.3f;

private:
    void wait();
    void hide();
    void showComplete();
    void setFontSize(float points);

    Ref<Text> _text;
};

} // namespace tw
