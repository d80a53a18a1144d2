#include "support/game/InterfaceChecks.h"

#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGUIView.h"
#include "support/engine/EngineTest.h"

#include <algorithm>
#include <cmath>

namespace tw::InterfaceChecks {
namespace {

constexpr const char* kRovingLabels[] = {"RewardBlender/", "SceneObjectLabels/"};

std::string describe(const UiComponent& component) {
    const Ref<RectTransform> rect = component.rectTransform();
    const Rect box = rect ? rect->screenRect() : Rect{};
    std::string value = std::to_string(std::lround(box.x)) + "," + std::to_string(std::lround(box.y)) + "," +
                        std::to_string(std::lround(box.width)) + "," + std::to_string(std::lround(box.height));
    if (const auto* label = dynamic_cast<const Text*>(&component)) {
        value += " " + label->shownText();
    }
    if (const auto* image = dynamic_cast<const Image*>(&component)) {
        value += " sprite " + std::to_string(image->sprite() ? image->sprite()->id() : 0);
    }
    if (const auto* toggle = dynamic_cast<const Toggle*>(&component)) {
        value += toggle->isOn() ? " on" : " off";
    }
    if (const auto* field = dynamic_cast<const InputField*>(&component)) {
        value += field->isFocused() ? " focused" : "";
    }
    if (const auto* control = dynamic_cast<const Selectable*>(&component)) {
        value += control->isInteractable() ? " interactable" : " idle";
    }
    return value;
}

} // namespace

bool looksLikeKey(const std::string& shown) {
    const List<std::string> parts = text::split(shown, "/");
    return parts.count() > 1 && parts.all([](const std::string& part) {
        return !part.empty() && part[0] >= 'a' && part[0] <= 'z' && std::all_of(part.begin(), part.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        });
    });
}

bool leavesAPlace(const std::string& shown) {
    for (std::size_t open = shown.find('{'); open != std::string::npos; open = shown.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < shown.size() && shown[end] >= '0' && shown[end] <= '9') {
            ++end;
        }
        if (end > open + 1 && end < shown.size() && shown[end] == '}') {
            return true;
        }
    }
    return false;
}

namespace {

/// A label kept at a scale of nothing, as a pattern for a copy to fill (the gear's announcement), shows no one.
bool hasSize(const Text& label) {
    return !RectTransform::of(label.object())->screenRect().empty();
}

} // namespace

bool isChosenTab(const std::string& path) {
    return text::endsWith(path, "_Selected");
}

Snapshot snapshot(IGUIManager& gui) {
    Snapshot shot;
    std::map<std::string, int> seen;
    for (const Ref<UiComponent>& component : SceneObject::findAllOfType<UiComponent>()) {
        std::string key = component->object()->path() + " " + component->fields().type->name();
        key += "#" + std::to_string(seen[key]++);
        shot[key] = describe(*component);
    }
    shot["@screens"] = text::join(gui.screenNamesStack(), ",");
    List<std::string> windows;
    for (const Ref<IGUIDialog>& window : gui.openWindows()) {
        windows.push_back(window->name());
    }
    shot["@windows"] = text::join(windows, ",");
    shot["@url"] = Device::lastOpenedUrl();
    return shot;
}

std::set<std::string> differences(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> keys;
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        if (found == after.end() || found->second != value) {
            keys.insert(key);
        }
    }
    for (const auto& [key, value] : after) {
        if (!before.contains(key)) {
            keys.insert(key);
        }
    }
    return keys;
}

List<std::string> faultsShown(EngineTest& test) {
    List<std::string> faults;
    for (const Ref<Text>& label : SceneObject::findAllOfType<Text>()) {
        if (looksLikeKey(label->shownText())) {
            faults.push_back("a raw text key shows at " + label->object()->path() + ": " + label->shownText());
        } else if (leavesAPlace(label->shownText()) && hasSize(*label)) {
            faults.push_back("a text shows an unfilled place at " + label->object()->path() + ": " +
                             label->shownText());
        }
    }
    for (const std::string& label : test.overflowingLabels()) {
        if (std::none_of(std::begin(kRovingLabels), std::end(kRovingLabels),
                         [&](const char* roving) { return text::contains(label, roving); })) {
            faults.push_back("a label leaves its box: " + label);
        }
    }
    return faults;
}

} // namespace tw::InterfaceChecks
