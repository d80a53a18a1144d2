#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/gui/core/localized/GUIFontLocalized.h"
#include "game/gui/core/localized/Localizable.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw::GUIUtils {
namespace {

constexpr char kDots[] = "...";
constexpr int kDotCount = 3;
constexpr float kRoomForDots = 40;
constexpr char kInvisible[] = "<alpha=#00>";
constexpr char kVisible[] = "<alpha=#FF>";
constexpr Color kEpicOutline = Color::rgb(0xB3281E);

std::string withoutLast(const std::string& value, int count) {
    return text::truncate(value, std::max(0, text::length(value) - count));
}

/// An inactive title has not been given the locale's font yet.
void prepareToMeasure(RectRef title) {
    if (!title->object()->activeInHierarchy()) {
        initFontLocalization(title);
    }
}

/// The epic look is an outline of the copy's own: a label draws its outline from its colour and width, and fonts come
/// with no outline materials to choose by font and locale.
Ref<Text> makeEpicCopy(const Ref<Text>& label, bool isThin) {
    const Ref<Text> copy = dupe(label);
    SceneUtils::destroyChildren(copy, true);
    SceneUtils::removeComponent<Localizable>(copy, true);
    copy->object()->setParent(label, false);
    fillParent(copy->rectTransform());
    copy->setOutlineColor(kEpicOutline);
    copy->setOutlineWidth(isThin ? 3 : 5);
    return copy;
}

} // namespace

std::string ToRoman(int number) {
    static constexpr const char* kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static constexpr const char* kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    if (number < 0 || number > 99) {
        return toString(number);
    }
    return std::string(kTens[number / 10]) + kUnits[number % 10];
}

// A ten-digit number is grouped in threes like any other, "1 234 567 890": a first group of four digits would be a
// wrong grouping, not a style, and would read as a misprint beside the other numbers.
std::string formatNumber(std::int64_t number, bool ignoreSixDigit) {
    if (ignoreSixDigit && number >= 100000) {
        return toString(number);
    }
    return text::replace(toString(number, "N0"), ",", " ");
}

std::string formatPercent(double percent, int leastDecimals, int mostDecimals) {
    return text::formatPercent(percent, leastDecimals, mostDecimals, service<ILocalization>()->currentLocale());
}

std::int64_t lightConvertDate(std::string_view date) {
    const std::size_t unit = date.find_first_of("Dm");
    if (unit == std::string_view::npos) {
        return -1;
    }
    const std::int64_t amount = text::tryParseLong(date.substr(0, unit)).value_or(0);
    return amount == -1 ? -1 : amount * (date[unit] == 'D' ? 86400 : 60) - 1;
}

std::string removeWhitespace(std::string_view value) {
    std::u32string characters = text::toCodePoints(value);
    std::erase_if(characters, text::isWhiteSpace);
    return text::fromCodePoints(characters);
}

std::string colorize(std::string_view value, std::string_view hexColor) {
    return format("<color=#{0}>{1}</color>", hexColor, value);
}

void CutTextWidth(const Ref<Text>& label, float additionalCut, RectRef otherRect, const Ref<LayoutElement>& layout) {
    if (!label) {
        return;
    }
    const float room = (otherRect ? otherRect->sizeDelta().x : label->rectTransform()->size().x) - additionalCut;
    if (label->preferredWidth() > room) {
        std::string shortened = label->text();
        while (!shortened.empty() && label->preferredWidthOf(shortened) > room - kRoomForDots) {
            shortened = withoutLast(shortened, 1);
        }
        label->setText(shortened.empty() ? shortened : shortened + kDots);
    } else if (otherRect && layout) {
        layout->setPreferredWidth(label->preferredWidth());
        layout->setFlexibleWidth(0);
    }
}

void CutTextHeight(const Ref<Text>& label) {
    const auto isTooTall = [&] { return label->rectTransform()->size().y < label->preferredHeight(); };
    if (!isTooTall()) {
        return;
    }
    while (isTooTall() && !label->text().empty()) {
        label->setText(withoutLast(label->text(), 1));
    }
    label->setText(withoutLast(label->text(), kDotCount) + kDots);
}

void updateTitleSize(RectRef title, float width, float startWidth) {
    constexpr float kDefaultStartWidth = 175;
    // The kit's plate stretches along its frame's top. It first stands at the middle of that stretch, where it was, so
    // that its width is the one fitted, and it keeps its height and its place: a template that anchored it anew instead
    // also gave it the pivot of its new anchor, and the plate hung from the frame's top over the window's first line.
    const Vec2 low = title->anchorMin();
    const Vec2 high = title->anchorMax();
    if (low.x != high.x) {
        const float middle = (low.x + high.x) / 2;
        title->setAnchors({middle, low.y}, {middle, high.y});
    }
    title->setSizeDelta({(startWidth != 0 ? startWidth : kDefaultStartWidth) + width, title->sizeDelta().y});
}

void updateTitleSize(RectRef title, const Ref<Text>& label, float startWidth) {
    prepareToMeasure(title);
    updateTitleSize(title, label->preferredWidth(), startWidth);
}

void updateTitleSize(RectRef title, const Ref<LinearLayoutGroup>& row, float startWidth) {
    prepareToMeasure(title);
    float width = -row->spacing();
    for (const Ref<SceneObject>& child : row->object()->children()) {
        if (child->activeSelf()) {
            const Ref<Text> label = child->getComponent<Text>();
            width += (label ? label->preferredWidth() : RectTransform::of(child)->size().x) + row->spacing();
        }
    }
    updateTitleSize(title, width, startWidth);
}

void initFontLocalization(ObjectArg object, bool forced) {
    if (!object) {
        return;
    }
    for (const Ref<GUIFontLocalized>& font : object->getComponentsInChildren<GUIFontLocalized>(true)) {
        font->update(forced);
    }
}

List<Ref<Text>> injectObjects(const Ref<Text>& field, const std::string& value,
                              const List<Ref<SceneObject>>& injectionObjects, int indexAfter) {
    const StringInjectExtension::ObjectsInjectInfo info = StringInjectExtension::getObjectsInjectInfo(value);
    List<Ref<Text>> copies;
    List<Ref<SceneObject>> row;
    for (int piece = 0; piece < info.texts.count(); ++piece) {
        const Ref<Text> label = piece == 0 ? field : copies.emplace_back(dupe(field));
        label->setText(info.texts[piece]);
        row.push_back(label->object());
        if (info.objIndexes.hasIndex(piece) && injectionObjects.hasIndex(info.objIndexes[piece])) {
            row.push_back(injectionObjects[info.objIndexes[piece]]);
        }
    }
    // Out of the way first: moving one forward would shift those already placed.
    for (const Ref<SceneObject>& part : row) {
        part->setAsLastSibling();
    }
    int place = indexAfter;
    for (const Ref<SceneObject>& part : row) {
        part->setSiblingIndex(++place);
    }
    return copies;
}

void updateEpicCopy(const Ref<Text>& label, bool isThin) {
    if (!label) {
        return;
    }
    const std::string tagged = label->text();
    const bool isEpic = text::contains(tagged, EpicTagStart) && text::contains(tagged, EpicTagClose);
    Ref<Text> copy = SceneUtils::findChild<Text>(label, label->object()->name() + "(Clone)");
    if (isEpic) {
        copy = copy ? copy : makeEpicCopy(label, isThin);
        const std::string opened = text::replace(tagged, EpicTagStart, kVisible);
        copy->setText(kInvisible +
                      text::replace(text::replace(opened, EpicTagClose, kInvisible), EpicOffTag, kInvisible));
        clearEpicTag(label);
    }
    if (copy) {
        copy->object()->setActive(isEpic);
    }
    removeEpicOffTag(label);
}

void removeEpicOffTag(const Ref<Text>& label) {
    if (label) {
        label->setText(text::replace(label->text(), EpicOffTag, ""));
    }
}

void clearEpicTag(const Ref<Text>& label) {
    label->setText(text::replace(text::replace(label->text(), EpicTagStart, ""), EpicTagClose, ""));
}

} // namespace tw::GUIUtils
