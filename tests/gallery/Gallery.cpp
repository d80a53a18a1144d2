#include "gallery/Gallery.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/Type.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/core/UIMode.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/gui/core/views/GUIScreen.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/purchases/IStoreBinding.h"
#include "support/game/InterfaceChecks.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tw {
namespace {

struct Shape {
    const char* name;
    EngineTestOptions screen;
};

constexpr Shape kShapes[] = {{"tablet", {.width = 1024, .height = 768}}, {"phone", {.width = 1560, .height = 720}}};

/// For what counts up or flies in after a window has opened.
constexpr float kSettlingSeconds = 1;

/// TIDEWELL_LOCALES may name them, apart by spaces or commas; otherwise every locale whose texts are whole, as the
/// build of the texts lists them.
List<std::string> shownLocales() {
    if (const char* chosen = std::getenv("TIDEWELL_LOCALES")) {
        return text::splitAny(chosen, " ,", text::Split::RemoveEmpty);
    }
    std::stringstream listed;
    listed << std::ifstream(Device::programFolder() + "/../generated/packaged/finished_locales.json").rdbuf();
    List<std::string> locales{Locale::English};
    if (listed.str().empty()) {
        return locales; // not built yet: the build makes the gallery again once it is
    }
    locales.clear();
    for (const Json& locale : Json::parse(listed.str()).items()) {
        locales.push_back(locale.asString());
    }
    return locales;
}

const List<std::string>& localesOnShow() {
    static const List<std::string> locales = shownLocales();
    return locales;
}

bool isShowing(const std::string& className) {
    return SceneObject::findAllOfType<Component>().any(
        [&](const Ref<Component>& component) { return component->fields().type->name() == className; });
}

/// A class that only others build on has no template.
bool isWindow(const ClassType& type, const List<const ClassType*>& classes) {
    const auto buildsOnIt = [&](const ClassType* other) { return other != &type && other->derivesFrom(type); };
    const bool isBase =
        &type == &GameplayWindow::staticType() || &type == &BulkyWindow::staticType() || classes.any(buildsOnIt);
    return type.derivesFrom(GUIDialog::staticType()) && (!isBase || Templates::find("GUI/Dialogs/" + type.name()));
}

/// The card, or other item of a row or a grid, that a ribbon is laid over: its nearest view that is no window.
Ref<SceneObject> itemUnder(const OfferSplash& ribbon) {
    for (Ref<SceneObject> node = ribbon.object()->parent(); node; node = node->parent()) {
        const Ref<GUIView> view = node->getComponent<GUIView>();
        if (view && !view.as<GUIDialog>() && !view.as<GUIScreen>()) {
            return node;
        }
    }
    return nullptr;
}

/// A ribbon may reach out of its own card, but not over the card beside it, whose title it would hide.
List<std::string> ribbonsOverNeighbours() {
    constexpr float kTolerance = 2;
    List<std::string> faults;
    for (const Ref<OfferSplash>& ribbon : SceneObject::findAllOfType<OfferSplash>()) {
        const Ref<SceneObject> item = itemUnder(*ribbon);
        if (!ribbon->object()->activeInHierarchy() || !item || !item->parent()) {
            continue;
        }
        const Rect drawn = RectTransform::of(ribbon->object())->screenRect();
        for (const Ref<SceneObject>& other : item->parent()->children()) {
            if (other == item || !other->activeInHierarchy() || !other->getComponent<GUIView>()) {
                continue;
            }
            const Rect overlap = drawn.intersection(RectTransform::of(other)->screenRect());
            if (overlap.width > kTolerance && overlap.height > kTolerance) {
                faults.push_back(format("{0} reaches {1} pixels over {2}", ribbon->object()->path(), int(overlap.width),
                                        other->path()));
            }
        }
    }
    return faults;
}

/// A hero card's stamina marks stay within its own width: five or six of them under a small card ran into the marks of
/// the card beside it, and read as one long row.
List<std::string> staminaMarksBeyondTheirCard() {
    constexpr float kTolerance = 2;
    List<std::string> faults;
    for (const Ref<HeroPortraitStamina>& stamina : SceneObject::findAllOfType<HeroPortraitStamina>()) {
        const Ref<SceneObject> marks = stamina->object()->findDescendant("_staminaContainer");
        if (!stamina->portrait || !marks || !marks->activeInHierarchy()) {
            continue;
        }
        const Rect card = RectTransform::of(stamina->portrait->object())->screenRect();
        for (const Ref<SceneObject>& mark : marks->children()) {
            const Rect drawn = RectTransform::of(mark)->screenRect();
            if (mark->activeSelf() &&
                (drawn.xMin() < card.xMin() - kTolerance || drawn.xMax() > card.xMax() + kTolerance)) {
                faults.push_back(format("{0} has a mark {1} pixels wide beyond its card, {2} pixels wide",
                                        stamina->portrait->object()->path(),
                                        int(std::max(card.xMin() - drawn.xMin(), drawn.xMax() - card.xMax())),
                                        int(card.width)));
                break;
            }
        }
    }
    return faults;
}

/// Parts that never lie on each other, whatever the words on them: each row names a window, by its class, and two
/// parts, by name, found anywhere on the screen while the window shows. What a part draws (its solid pictures and its
/// letters, and those of its children) stays at least `gap` units clear of what the other draws; a part named twice is
/// held apart from each other part of that name.
struct PartsApart {
    const char* window;
    const char* one;
    const char* other;
    float gap;
};

constexpr PartsApart kPartsApart[] = {
    // A new task's word and its rarity, both at the top of its picture.
    {"HeroTasksListWindow", "NotificationNewContainer", "_raritySplash", 0},
    // The description under the title's ribbon.
    {"EventHeroTaskWindow", "TitlePlate", "Description", 0},
    {"TreasureHuntWinWindow", "TitlePlate", "_picture", 0},
    // A window over the loading screen and its lines, which would show at its sides.
    {"GDPRWindow", "Frame", "_hintText", 0},
    {"GDPRWindow", "Frame", "progressBarLabel", 0},
    {"ClientTooOldWindow", "Frame", "_hintText", 0},
    // The names beside the pie: two lines of one name stand closer than two names.
    {"ProfileWindow", "_outerText", "_outerText", 16},
};

/// Screen pixels by which two parts' drawings may touch: a letter's side bearing.
constexpr float kTouchPixels = 2;
/// The opacity from which a picture is seen.
constexpr float kSeen = 0.5f;

std::string boxText(const Rect& box) {
    return format("{0},{1} {2}x{3}", int(std::lround(box.x)), int(std::lround(box.y)), int(std::lround(box.width)),
                  int(std::lround(box.height)));
}

/// What a part draws, in screen pixels: its seen pictures and its letters, cut to the masks above them.
Rect drawnBy(const SceneObject& part) {
    Rect drawn;
    const auto add = [&](const Rect& box) {
        if (!box.empty()) {
            drawn = drawn.empty() ? box : drawn.united(box);
        }
    };
    for (const Ref<Graphic>& graphic : part.getComponentsInChildren<Graphic>()) {
        if (!graphic->isActiveAndEnabled()) {
            continue;
        }
        if (const Ref<Text> label = graphic.as<Text>()) {
            if (!label->shownText().empty() && label->color().a * CanvasGroup::alphaOf(*label->object()) >= kSeen) {
                add(EngineTest::shownBoxOf(*label));
            }
        } else if (const Ref<Image> picture = graphic.as<Image>();
                   picture && (picture->sprite() || picture->material()) &&
                   picture->color().a * picture->tint().a * CanvasGroup::alphaOf(*picture->object()) >= kSeen) {
            Rect box = picture->rectTransform()->screenRect();
            for (const Ref<RectMask>& mask : picture->object()->getComponentsInParent<RectMask>()) {
                if (mask->isActiveAndEnabled()) {
                    box = box.intersection(mask->rectTransform()->screenRect());
                }
            }
            add(box);
        }
    }
    return drawn;
}

List<std::string> partsOnEachOther(const std::string& window) {
    const float unit = Screen::size().y / Canvas::kReferenceHeight;
    List<std::string> faults;
    for (const PartsApart& row : kPartsApart) {
        if (window != row.window) {
            continue;
        }
        const auto named = [](const char* name) {
            return SceneObject::findAllOfType<RectTransform>()
                .filter([&](const Ref<RectTransform>& box) {
                    return box->object()->name() == name && box->object()->activeInHierarchy();
                })
                .map([](const Ref<RectTransform>& box) { return box->object(); });
        };
        const List<Ref<SceneObject>> ones = named(row.one);
        const List<Ref<SceneObject>> others = named(row.other);
        const bool samePart = std::string_view(row.one) == row.other;
        for (int first = 0; first < ones.count(); ++first) {
            const Ref<SceneObject>& one = ones[first];
            const Rect mine = drawnBy(*one);
            // Parts of one name meet each pair once.
            for (int second = samePart ? first + 1 : 0; second < others.count(); ++second) {
                const Ref<SceneObject>& other = others[second];
                if (other == one || one->isChildOf(other) || other->isChildOf(one)) {
                    continue;
                }
                const float reach = row.gap * unit - kTouchPixels;
                const Rect near{mine.x - reach, mine.y - reach, mine.width + 2 * reach, mine.height + 2 * reach};
                const Rect theirs = drawnBy(*other);
                const Rect both = near.intersection(theirs);
                if (!mine.empty() && !theirs.empty() && near.overlaps(theirs) && both.width > 0 && both.height > 0) {
                    faults.push_back(format("{0} at {1} and {2} at {3} lie within {4} units of each other", one->path(),
                                            boxText(mine), other->path(), boxText(theirs), row.gap));
                }
            }
        }
    }
    return faults;
}

/// The rows of buttons whose captions read at one size: a caption shrunk to fit its button beside others at their full
/// size reads as a lesser button.
struct CaptionsAlike {
    const char* window;
    const char* row;
};

constexpr CaptionsAlike kCaptionsAlike[] = {
    {"HeroInfoWindow", "_buttonsHeroFirstContainer"},
    {"HeroInfoWindow", "_buttonsHeroSecondContainer"},
};

/// Units by which the sizes of one row's captions may differ: the rounding of a best fit.
constexpr float kCaptionSizeRounding = 1;

List<std::string> captionsOfUnlikeSizes(const std::string& window) {
    List<std::string> faults;
    for (const CaptionsAlike& row : kCaptionsAlike) {
        const Ref<SceneObject> buttons = window == row.window ? SceneObject::findActive(row.row) : nullptr;
        if (!buttons) {
            continue;
        }
        List<Ref<Text>> captions;
        for (const Ref<SceneObject>& button : buttons->children()) {
            for (const char* name : {"_label", "Text"}) {
                const Ref<SceneObject> caption = button->activeInHierarchy() ? button->findDescendant(name) : nullptr;
                if (caption && caption->activeInHierarchy() && caption->getComponent<Text>()) {
                    captions.push_back(caption->getComponent<Text>());
                }
            }
        }
        const List<float> sizes = captions.map([](const Ref<Text>& caption) { return caption->fittedFontSize(); });
        if (!sizes.empty() && std::ranges::max(sizes) - std::ranges::min(sizes) > kCaptionSizeRounding) {
            faults.push_back(format("{0} reads at {1}", row.row,
                                    text::join(captions.map([](const Ref<Text>& caption) {
                                        return format("{0} '{1}'", int(std::lround(caption->fittedFontSize())),
                                                      caption->shownText());
                                    }),
                                               ", ")));
        }
    }
    return faults;
}

struct SmallTargets {
    const char* entry;
    const char* why;
};

constexpr const char* kDeveloperTool = "a developer's tool, not a player's screen: its buttons keep their small sizes";
/// The windows whose controls a finger does not yet find at its size everywhere, and why: each names what is left
/// small. Every other entry is held to a fingertip for each control it shows.
constexpr SmallTargets kTargetsLeftSmall[] = {
    {"RuntimeGraphicsSettingsMenu", kDeveloperTool},
    {"RuntimeGraphicsSettingsMenuImageEffects", kDeveloperTool},
    {"RuntimeGraphicsSettingsMenuOceanLayers", kDeveloperTool},
    {"DeveloperAidsScene", kDeveloperTool},
    {"ServiceScene", kDeveloperTool},
};

bool targetsLeftSmall(const std::string& entry) {
    return std::any_of(std::begin(kTargetsLeftSmall), std::end(kTargetsLeftSmall),
                       [&](const SmallTargets& small) { return entry == small.entry; });
}

} // namespace

List<std::string>& Gallery::classes() {
    static List<std::string> names;
    return names;
}

const List<std::string>& Gallery::locales() {
    return localesOnShow();
}

bool Gallery::add(const Entry& entry) {
    classes().push_back(entry.className);
    for (const std::string& locale : localesOnShow()) {
        // English keeps the plain names; every other locale's pictures go to a folder of their own.
        const bool isEnglish = locale == Locale::English;
        for (const Shape& shape : kShapes) {
            // The tests look at the other locales at 4:3, where their longer words are the tightest fit; the shots
            // (TIDEWELL_SHOTS) take every locale at both shapes.
            if (!isEnglish && &shape != &kShapes[0] && !std::getenv("TIDEWELL_SHOTS")) {
                continue;
            }
            const std::string name = entry.name + "_" + shape.name + (isEnglish ? "" : "_" + locale);
            const std::string shotName = (isEnglish ? "" : locale + "/") + entry.name + "_" + shape.name;
            testing::RegisterTest("Gallery", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                  [entry, shape, locale, shotName] {
                                      Gallery* test = entry.create(shape.screen);
                                      test->_className = entry.className;
                                      test->_entryName = entry.name;
                                      test->_shotName = shotName;
                                      test->_locale = locale;
                                      return test;
                                  });
        }
    }
    // One shape is enough to find what a tap does.
    testing::RegisterTest("Walk", entry.name.c_str(), nullptr, nullptr, __FILE__, __LINE__, [entry] {
        Gallery* test = entry.create(kShapes[0].screen);
        test->_className = entry.className;
        test->_shotName = entry.name;
        test->_walking = true;
        return test;
    });
    return true;
}

void Gallery::fetchStoreProducts() {
    StringMap<bool> products;
    const Ptr<StoreConfig> config = service<IStoreConfigReader>()->getConfig();
    for (const auto& [id, item] : config->items) {
        products.set(id, item->type == StoreItemType::subscription);
    }
    service<IStoreBinding>()->fetchProducts(products, [](bool, const std::string&) {});
}

void Gallery::putPanelsAway() {
    for (const Ref<IModePanel>& panel : SceneObject::findAllOfType<IModePanel>(true)) {
        panel->applyUIMode(UIMode::None, false);
    }
}

Ref<SceneObject> Gallery::showSheet(const std::string& title, int width, int height, const std::string& children) {
    putPanelsAway();
    const std::string sheet = format(R"(
extends: Kit/Dialog
override:
  Frame: {{size: [{0}, {1}]}}
  _title: {{Text: {{text: {2}}}}}
children:
{3})",
                                     width, height, title, children);
    return spawn(sheet, GUICanvasGlobalContainer::windowsContainer());
}

std::string Gallery::tabOf(const std::string& window, const std::string& captionKey) {
    return window + "/_tabPanel/" + service<ILocalization>()->localizedOrKey(captionKey);
}

void Gallery::TestBody() {
    if (_walking) {
        walk();
        return;
    }
    // Before the sign-in, as the game stands after the restart that a change of locale makes: the panels that outlive
    // a sign-in set some of their captions once, when they are first shown, and must find the texts of this locale.
    if (_locale != service<ILocalization>()->currentLocale()) {
        service<ILocalization>()->setLocale(_locale, false, true);
    }
    // The words of the time units are kept for the whole process: a test after one in another locale would otherwise
    // find the last test's ("6日" in English).
    TimeFormatter::reset();
    startGame();
    open();
    runUntil([this] { return isShowing(_className); });
    waitForInterface();
    runSeconds(kSettlingSeconds);
    EXPECT_TRUE(isShowing(_className));
    for (const std::string& fault : ribbonsOverNeighbours()) {
        ADD_FAILURE() << _shotName << ": " << fault;
    }
    for (const std::string& fault : partsOnEachOther(_className)) {
        ADD_FAILURE() << _shotName << ": " << fault;
    }
    for (const std::string& fault : captionsOfUnlikeSizes(_className)) {
        ADD_FAILURE() << _shotName << ": " << fault;
    }
    for (const std::string& fault : staminaMarksBeyondTheirCard()) {
        ADD_FAILURE() << _shotName << ": " << fault;
    }
    for (const std::string& fault : InterfaceChecks::amountsUnderTheSmallestText()) {
        ADD_FAILURE() << _shotName << ": an amount is too small to read: " << fault;
    }
    if (!targetsLeftSmall(_entryName)) {
        for (const std::string& fault : InterfaceChecks::targetsTooSmall()) {
            ADD_FAILURE() << _shotName << ": a target is too small for a finger: " << fault;
        }
    }
    checkLooks(_shotName);
}

class GalleryCoverage : public GameTest {};

TEST_F(GalleryCoverage, EveryWindowHasATemplateAndAnEntry) {
    const List<const ClassType*> classes = ComponentClasses::all();
    for (const ClassType* type : classes) {
        if (isWindow(*type, classes)) {
            EXPECT_TRUE(Templates::find("GUI/Dialogs/" + type->name())) << type->name() << " has no template";
            EXPECT_TRUE(Gallery::listedClasses().contains(type->name())) << type->name() << " has no GALLERY entry";
        }
    }
    // A window's template names its class; one whose class was never added to the list would slip past the above.
    for (const Ptr<SceneObject>& window : Assets::findAll<SceneObject>("GUI/Dialogs")) {
        EXPECT_TRUE(Gallery::listedClasses().contains(window->name())) << window->name() << " has no GALLERY entry";
        const Ref<GUIDialog> dialog = window->getComponent<GUIDialog>();
        EXPECT_TRUE(dialog && dialog->fields().type->name() == window->name())
            << window->name() << " is not a window of the class it is named after";
    }
}

} // namespace tw
