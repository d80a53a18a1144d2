// Every line that a lesson puts on the screen, in the bubble that the lesson shows it in, in each locale of the
// gallery: the journeys play the lessons in English alone. The lines are read from the quests, so a new one is
// checked as soon as a quest says it.

#include "base/Text.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "gallery/Gallery.h"
#include "gallery/TalkStage.h"
#include "game/core/json/JsonMapper.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/gui/core/IGUILoader.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/quest/tutorial/TutorialHint.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "game/quest/windows/Talk.h"

namespace tw {
namespace {

constexpr char kTalk[] = "show_talk";
constexpr char kHint[] = "hint";
constexpr char kTip[] = "show_tip";

/// The speaker of a line that names none, when the team is not to hand either.
constexpr char kAnySpeaker[] = "Tidewell_Tidewell";
/// Long enough for a tip's fade to end.
constexpr float kTipSettlingSeconds = 0.6f;

/// One entry of a quest's lists that puts words on the screen.
struct LessonLine {
    std::string kind;
    std::string key;
    Ptr<BaseActionData> data;
};

/// The field of each kind that holds the key of its words.
std::string keyField(const std::string& kind) {
    return kind == kTalk ? "msgLocaleId" : kind == kHint ? "descLocaleId" : "descriptionLocale";
}

List<LessonLine> lessonLines() {
    List<LessonLine> lines;
    for (const Ptr<QuestTemplate>& quest : service<IQuestLibrary>()->getAllQuests()) {
        for (const auto& [nodeId, node] : quest->nodes) {
            for (const QuestActionLists* lists : {&node->init, &node->exit}) {
                for (const auto& [listName, entries] : *lists) {
                    for (const GOQuestActionData& entry : entries) {
                        const std::string& kind = entry.actionDataName;
                        if (kind == kTalk || kind == kHint || kind == kTip) {
                            const Json fields = recordToJson(entry.actionData->fields());
                            lines.push_back({kind, fields.at(keyField(kind)).asString(), entry.actionData});
                        }
                    }
                }
            }
        }
    }
    return lines;
}

std::string enumField(BaseActionData& data, std::string_view field) {
    const Slot slot = data.fields().slot(field);
    const auto& type = slot.type->as<EnumType>();
    return type.nameOf(type.get(slot.address));
}

Vec2 pointOf(const Json& position) {
    return {position.at("x").asFloat(), position.at("y").asFloat()};
}

/// Shows the line of each lesson in turn, in one locale, and fails for words that leave their box, that the font
/// cannot draw, or that are a key for want of a text.
class LessonWords : public ScreenTest {
public:
    explicit LessonWords(std::string locale) : _locale(std::move(locale)) {}

private:
    void TestBody() override {
        startGame();
        service<ILocalization>()->setLocale(_locale, false, true);
        TimeFormatter::reset();
        standBeforeTheTalkCamera(*this);
        const List<LessonLine> lines = lessonLines();
        ASSERT_FALSE(lines.empty()) << "no quest has a line to say";
        for (const LessonLine& line : lines) {
            SCOPED_TRACE(line.kind + " " + line.key);
            if (line.kind == kTalk) {
                say(line);
            } else if (line.kind == kHint) {
                hint(line);
            } else {
                tip(line);
            }
        }
    }

    /// As the talk action opens the window: the speaker on the line's side, in its talking idle.
    void say(const LessonLine& line) {
        const Json fields = recordToJson(line.data->fields());
        const auto speaker = make<GOHero>();
        const std::string portrait = fields.at("portrait").asString();
        speaker->HeroName = portrait.empty() ? kAnySpeaker : portrait;
        const bool isPlayer = enumField(*line.data, "side") == "Left";
        const std::string animation = "Idle_" + text::toLower(enumField(*line.data, "animation"));
        const std::string words = service<ILocalization>()->localizedOrKey(line.key);
        const Ref<Talk> talk = gui()->loadWindow<Talk>();
        talk->show(isPlayer, animation, speaker, words);
        runUntil([&] { return talk->textObj->text() == words; });
        expectFits(line, talk->object(), isPlayer ? "" : "_other_side");
        talk->close(true, false);
        runUntil([&] { return !talk; });
    }

    /// The hint action itself, on the stage.
    void hint(const LessonLine& line) {
        IoCHelper::instantiate<QuestActionsFactory>()->create(kHint)->Execute(line.data);
        runFrames(2);
        const List<Ref<TutorialHint>> hints = SceneObject::findAllOfType<TutorialHint>();
        ASSERT_EQ(hints.count(), 1);
        expectFits(line, hints[0]->object(), "");
        hints[0]->object()->destroy();
        runFrames();
    }

    /// At each place where the tip may stand, as the tip action shows it on the global canvas. (A tip that a quest
    /// links to its target would stand on that target instead, which this stage does not have.)
    void tip(const LessonLine& line) {
        const Json fields = recordToJson(line.data->fields());
        const std::string words = service<ILocalization>()->localizedOrKey(line.key);
        for (const char* targets : {"targetInScreens", "targetInWindows"}) {
            for (const Json& target : fields.at(targets).items()) {
                const auto position = static_cast<TutorialTip::ScreenPosition>(target.at("position").asInt());
                const Ref<TutorialTip> shown = service<IGUILoader>()->loadWidget<TutorialTip>();
                shown->show(position, words, pointOf(fields.at("positionOffset")));
                runSeconds(kTipSettlingSeconds);
                expectFits(line, shown->object(), "_" + enumName(position));
                shown->object()->destroy();
                runFrames();
            }
        }
    }

    void expectFits(const LessonLine& line, const Ref<SceneObject>& bubble, const std::string& variant) {
        const std::optional<std::string> words = service<ILocalization>()->tryLocalize(line.key);
        EXPECT_TRUE(words) << _locale << " has no text for " << line.key;
        const std::string within = bubble->path() + "/";
        for (const std::string& fault : overflowingLabels()) {
            if (text::startsWith(fault, within)) {
                ADD_FAILURE() << _locale << ": a label leaves its box: " << fault;
            }
        }
        bool shown = false;
        for (const Ref<Text>& label : bubble->getComponentsInChildren<Text>()) {
            shown = shown || (words && label->text() == *words);
            EXPECT_FALSE(text::contains(label->text(), line.key)) << _locale << " shows the key " << line.key;
            expectDrawable(*label);
        }
        EXPECT_TRUE(shown) << _locale << ": the bubble does not show the words of " << line.key;
        saveShot((_locale == Locale::English ? "" : _locale + "/") + "Lesson_" + text::replace(line.key, "/", "_") +
                 variant + "_tablet");
    }

    /// Every character has a glyph in the label's font or one of its fallbacks, and is no "missing" box.
    void expectDrawable(const Text& label) {
        const std::string shown = label.shownText();
        const Ptr<Font> font = label.font();
        for (std::size_t offset = 0; offset < shown.size();) {
            const char32_t character = text::nextCodePoint(shown, offset);
            if (!text::isWhiteSpace(character) && font->find(character, label.bold(), label.italic()).glyph == 0) {
                ADD_FAILURE() << _locale << ": no glyph for U+" << std::hex << std::uint32_t(character) << std::dec
                              << " in '" << shown << "'";
            }
        }
    }

    std::string _locale;
};

const bool kListed = [] {
    for (const std::string& locale : Gallery::locales()) {
        // A suite of its own: the gallery's is of one fixture class.
        const std::string name = "tablet" + (locale == Locale::English ? "" : "_" + locale);
        testing::RegisterTest("LessonWords", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [locale]() -> ScreenTest* { return new LessonWords(locale); });
    }
    return true;
}();

} // namespace
} // namespace tw
