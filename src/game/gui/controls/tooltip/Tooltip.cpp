#include "game/gui/controls/tooltip/Tooltip.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/buttons/DefaultButton.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

namespace {

constexpr char LogTag[] = "Tooltip";

} // namespace

TW_FIELDS(Tooltip, _tooltipTitle, _tooltipText, _tooltipUIText, _arrowUpLeft, _arrowDownLeft, _arrowUpRight,
          _arrowDownRight, _redirectBottomArea);

Tooltip::Settings::Settings(Type forData, std::string data, ObjectArg appendToGO)
    : appendToGO(appendToGO.get()), forData(forData), data(std::move(data)) {}

Tooltip::Settings::Settings(ObjectArg appendToGO, std::string state, std::string path, FormatArgs injections)
    : state(std::move(state)), path(std::move(path)), injections(std::move(injections)), appendToGO(appendToGO.get()) {}

Ref<Tooltip> Tooltip::show(const std::string& state, ObjectArg target) {
    return show(Settings(target, state), target);
}

Ref<Tooltip> Tooltip::show(Settings settings, ObjectArg target) {
    // Settings that name no place stand beside the target; without a place the tooltip would close unseen.
    if (!settings.appendToGO) {
        settings.appendToGO = target.get();
    }
    const Ref<Tooltip> tooltip = service<IGUILoader>()->loadPanel<Tooltip>(target);
    tooltip->show(std::move(settings));
    return tooltip;
}

void Tooltip::show(Settings settings) {
    _settings = std::move(settings);
    if (!_settings->description) {
        createText();
    }
    _settings->description.value() += _settings->additionalDescription;
    if (_settings->redirectAction && _settings->redirectAreaSize != Vec2::zero()) {
        _redirectBottomArea->object()->setActive(true);
        _redirectBottomArea->setSizeDelta(_settings->redirectAreaSize);
    }
    show();
}

void Tooltip::show() {
    if (_settings) {
        service<IHomeThreadHelper>()->executeCoroutine(showNextFrame());
    } else {
        service<ILog>()->LogError(LogTag, "tooltip hasn't been set up yet (_settings == null). Aborting...");
    }
}

void Tooltip::updateTitle(const std::string& locKey) {
    _settings.value().title = localization()->localized(locKey);
    _tooltipTitle->setText(_settings->title);
}

const Ref<Text>& Tooltip::tooltipText() const {
    return _settings && _settings->possibleMultiLanguagesDescription ? _tooltipUIText : _tooltipText;
}

void Tooltip::whenCreated() {
    GUIView::whenCreated();
    GUIUtils::sort(getComponent<Canvas>(), GUIConstant::Sorting::Tooltip);
}

void Tooltip::whenDisabled() {
    // An ancestor went off; the hint must not come back with it.
    if (object()->activeSelf()) {
        close();
    }
}

// The engine's list of raycasters is live and drops destroyed ones, so it is asked at the press rather than copied
// when the tooltip is made.
void Tooltip::frameUpdate() {
    if (!Input::pointerHeld() && !Input::anyKeyDown()) {
        _pressHandled = false;
        const Quat parent = object()->parent()->transform()->localRotation();
        transform()->setLocalRotation({parent.x, parent.y, -parent.z, parent.w});
    } else if (!_settings.value().redirectAction || !GUIUtils::isPointerOver(Raycaster::all(), object())) {
        close();
    } else if (!std::exchange(_pressHandled, true)) {
        _settings->redirectAction();
    }
}

void Tooltip::translate(const std::string& state, const std::string& path) {
    const std::string folder = "dialog/hover/" + state + (path.empty() ? "" : "/" + path);
    _settings->title = localization()->localized(folder + "/name");
    _settings->description = localization()->localized(folder + "/description");
}

void Tooltip::createText() {
    Settings& settings = *_settings;
    if (settings.forData) {
        createDataText(*settings.forData);
        return;
    }
    translate(settings.state, settings.path);
    if (!settings.injections.empty()) {
        settings.title = formatList(settings.title, settings.injections);
        settings.description = formatList(*settings.description, settings.injections);
    }
}

void Tooltip::createDataText(Type type) {
    Settings& settings = *_settings;
    const auto fromKeys = [&](const std::string& title, const std::string& description) {
        settings.title = localization()->localized(title);
        settings.description = localization()->localized(description);
    };
    switch (type) {
    // `localized` already expands the texts' embedded keys, so no separate pass over them is needed.
    case Type::avatar_requirements:
        translate("avatar_requirements", settings.data);
        break;
    case Type::hero_requirement: {
        const bool anyFaction = HeroRequirementExtension::anyFaction(*settings.records.front().as<HeroRequirement>());
        translate(anyFaction ? "hero_requirement_any-faction" : "hero_requirement_with-faction");
        break;
    }
    case Type::reward_stat:
    case Type::autobot_victim:
        translate(settings.data);
        break;
    case Type::reward_item:
        fromKeys(LocPath::Item::NameUncolored(settings.data),
                 LocPath::Item::Description(ItemType::booster, settings.data));
        break;
    case Type::reward_inventory:
        fromKeys(format("item/{0}/name", settings.data), format("item/{0}/description", settings.data));
        break;
    case Type::clan_requirement:
        translate("clan_requirement");
        break;
    case Type::temporary_reward_item:
        fromKeys(LocPath::Item::NameUncolored(settings.data),
                 format("dialog/hover/rewards/{0}/description", settings.data));
        if (!settings.injections.empty()) {
            settings.description = formatList(*settings.description, settings.injections);
        }
        break;
    default:
        throw Error(format("There is no tooltip of type {0}", static_cast<int>(type)));
    }
    for (const Ptr<Object>& record : settings.records) {
        settings.description = StringInjectExtension::Inject(*settings.description, *record);
    }
}

Routine Tooltip::showNextFrame() {
    co_await nextFrame;
    // The target may have gone, or been hidden, in the frame before the tooltip shows: there is then nothing to place
    // it by or to point at, and a tooltip about a hidden control would outlive it, so it closes instead.
    const Ref<RectTransform> appendTo = RectTransform::of(_settings->appendToGO);
    if (!appendTo || !appendTo->object()->activeInHierarchy()) {
        close();
        co_return;
    }
    writeTexts();
    startTimers();
    const ScreenPart part = _settings->ForceScreenPart.value_or(GUIUtils::getScreenPart(appendTo));
    setScreenPosition(part, appendTo);
    setTextPivot(part);
    setCornerArrow(part);

    if (currentTooltip && currentTooltip != this) {
        currentTooltip->close();
    }
    currentTooltip = this;
    object()->getOrAddComponent<DefaultButton>();
    GUIView::show();
    setSortingOrder();
    checkWidthAndPosition();
}

void Tooltip::writeTexts() {
    const bool plain = _settings->possibleMultiLanguagesDescription;
    _tooltipTitle->setText(_settings->title);
    // An empty title would still take its line in the tooltip's layout group and leave a gap above the text.
    _tooltipTitle->object()->setActive(!_settings->title.empty());
    tooltipText()->setText(_settings->description.value());
    if (_settings->forData == Type::hero_requirement) {
        GUIUtils::clearEpicTag(tooltipText());
    }
    if (!plain) {
        GUIUtils::updateEpicCopy(_tooltipText);
    }
    _tooltipText->object()->setActive(!plain);
    _tooltipUIText->object()->setActive(plain);
}

void Tooltip::startTimers() {
    const Settings& settings = *_settings;
    // A timer that has run out, even before its first tick, leaves the time at nothing rather than the bare pattern.
    // One that ran out while it showed closes the tooltip: what it counted down to has come, and a tooltip still
    // saying it will come, at no time left, is wrong beside the control that already shows what came.
    _countedDown = false;
    const auto start = [this](GUITimerSettings timer) {
        service<IGUITimer>()->createUpdateTimer(timer.apply(bind(this,
                                                                 [this](TimeSpan left) {
                                                                     _countedDown |= left.totalSeconds() > 0;
                                                                     return describeTime(left);
                                                                 }),
                                                            bind(this, [this] {
                                                                if (_countedDown) {
                                                                    close();
                                                                    return;
                                                                }
                                                                tooltipText()->setText(describeTime(TimeSpan()));
                                                            })));
    };
    if (settings.duration) {
        start(GUITimerSettings::fromDuration(tooltipText(), *settings.duration));
    }
    if (settings.timeEnd) {
        start(GUITimerSettings::fromStop(tooltipText(), *settings.timeEnd));
    }
    if (settings.durationIncrement) {
        start(GUITimerSettings::fromIncrementDuration(tooltipText(), settings.startDuration,
                                                      *settings.durationIncrement));
    }
}

// Falls back to the long format directly: a plain function needs no cached holder.
std::string Tooltip::describeTime(TimeSpan span) const {
    const Settings& settings = *_settings;
    const std::string time = settings.timerFormat ? settings.timerFormat(span) : TimeFormatter::formatTimeLong(span);
    return settings.preTimerInjection.empty() ? format(*settings.description, time)
                                              : format(*settings.description, settings.preTimerInjection, time);
}

void Tooltip::setScreenPosition(ScreenPart part, const Ref<RectTransform>& appendTo) {
    // By way of the root canvas, so that it has the same size under a target of any scale.
    object()->setParent(appendTo->getComponentInParent<Canvas>()->rootCanvas());
    transform()->setLocalScale(Vec3::one());
    object()->setParent(appendTo);
    transform()->setLocalPosition(Vec3::zero());

    const bool right = GUIUtils::isRight(part);
    const bool placeDown = GUIUtils::isUp(part);
    const Ref<RectTransform> rect = rectTransform();
    if (_settings->beside) {
        // Tops level in the upper half, so that a growing text runs down the screen; bottoms level in the lower.
        const Vec2 edge(right ? 0 : 1, placeDown ? 1 : 0);
        rect->setAnchors(edge, edge);
        rect->setPivot({1 - edge.x, edge.y});
        rect->setAnchoredPosition(Vec2(right ? -OFFSET_X : OFFSET_X, 0));
        return;
    }
    const Vec2 anchor(right ? 1 : 0, placeDown ? 0 : 1);
    rect->setAnchors(anchor, anchor);
    rect->setPivot({anchor.x, 1 - anchor.y});
    rect->setAnchoredPosition(Vec2(right ? -OFFSET_X : OFFSET_X, placeDown ? -OFFSET_Y : OFFSET_Y));
}

// So that a text that grows pushes away from the target: down under a target in the upper half, else up.
void Tooltip::setTextPivot(ScreenPart part) {
    tooltipText()->rectTransform()->setPivot({0.5f, GUIUtils::isUp(part) ? 1.0f : 0.0f});
}

// A tooltip beside its target has no corner that points at it. Our template carries all four arrows switched on, so
// the three that do not apply are switched off here rather than left as the template has them.
void Tooltip::setCornerArrow(ScreenPart part) {
    const bool corner = !_settings->beside;
    _arrowUpLeft->object()->setActive(corner && part == ScreenPart::LeftUp);
    _arrowUpRight->object()->setActive(corner && part == ScreenPart::RightUp);
    _arrowDownLeft->object()->setActive(corner && part == ScreenPart::LeftDown);
    _arrowDownRight->object()->setActive(corner && part == ScreenPart::RightDown);
}

// Our layout can be rebuilt at once, so there is no waiting off screen for the size to settle. The title needs no
// check of its own: it sits in the tooltip's layout group, whose fitter already makes the panel as wide as it. The
// cap is on the description itself, with the padding and a wider title added around it.
void Tooltip::checkWidthAndPosition() {
    if (tooltipText()->preferredWidth() > maxTextWidth) {
        const float padding = getComponent<LayoutGroup>()->padding().total().x;
        getComponent<ContentSizeFitter>()->setHorizontalFit(FitMode::Unconstrained);
        rectTransform()->setSizeDelta({std::max(maxTextWidth, _tooltipTitle->preferredWidth()) + padding, 0});
    }
    LayoutRebuilder::forceRebuild(object());
}

void Tooltip::setSortingOrder() {
    const Ref<GUIDialog> dialog = object()->parent()->getComponentInParent<GUIDialog>();
    if (const Ref<Canvas> dialogCanvas = dialog ? dialog->getComponent<Canvas>() : nullptr) {
        const Ref<Canvas> canvas = getComponent<Canvas>();
        canvas->setSortingOrder(std::max(canvas->sortingOrder(), dialogCanvas->sortingOrder() + 1));
    }
}

void GUIUtils::CreateStoreUnAvailableTooltip(ObjectArg target) {
    const Ptr<ILocalization> texts = service<ILocalization>();
    Tooltip::Settings settings;
    settings.appendToGO = target.get();
    settings.title = texts->localizedOrKey("dialog/hover/store_unavailable/name");
    settings.description = texts->localizedOrKey("dialog/hover/store_unavailable_android/description");
    Tooltip::show(std::move(settings), target);
}

} // namespace tw
