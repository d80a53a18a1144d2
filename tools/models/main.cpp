// Writes the sample models, and the pictures that are drawn from them. docs/models.md lists what there is.

#include "models/Picture.h"
#include "models/crew/Figure.h"
#include "models/crew/Stances.h"
#include "models/crew/Weapons.h"
#include "models/world/Arenas.h"
#include "models/world/Islands.h"
#include "models/world/Props.h"
#include "models/world/Ships.h"

#include <cstdio>
#include <fstream>

namespace tw::models {
namespace {

using std::filesystem::path;

constexpr const char* kSprites = "bundles/portraits/Sprites";
// Shared by avatars and cards; an avatar is square, so this is its height as well.
constexpr int kPortraitWidth = 256;
constexpr int kCardHeight = 352;

void writePortrait(const Look& look, const Shape& bust, int height, Vec2 middle, float span, const path& file) {
    Picture portrait(kPortraitWidth, height);
    // The backdrop is painted first so that the bust is drawn over it. Both of its colours are
    // shades of the look's own, one lighter and one much darker.
    portrait.paintBackdrop(look.backdrop.shaded(1.15f).color, look.backdrop.shaded(0.38f).color);
    portrait.draw(bust, middle, span);
    portrait.savePng(file);
}

// Writes four files for a look: the avatar, the card under two names and the full-length view.
void writePictures(const Look& look, const Figure& figure, const path& output) {
    const Pose atEase{.right = {{0.4f, 0.7f, 0}}, .left = {{-0.4f, 0.7f, 0}}};
    // The yaw is applied before the pitch, so the tilt is about the picture's horizontal axis
    // whichever way the figure faces.
    const Shape bust = figure.posed(atEase, false).turned(0, -20, 0).turned(4, 0, 0);
    const std::string name = "ava_" + look.id + ".png";
    writePortrait(look, bust, kPortraitWidth, {0, 1.61f}, 0.92f, output / "packaged/GUI/Sprites/avatars" / name);
    // Some screens ask for a card by the hero's `small_portrait`, others by the hero's id.
    const path cards = output / kSprites / "HeroesPortraits";
    writePortrait(look, bust, kCardHeight, {0, 1.52f}, 1.2f, cards / name);
    // The copy needs the card that was just saved. Without overwrite_existing, a second run into
    // the same folder would throw here.
    copy_file(cards / name, cards / (look.id + ".png"), std::filesystem::copy_options::overwrite_existing);

    // The look's stance has to name an entry of stances(); writeCrew() builds the look's clip
    // references from the same name.
    const Pose guard = stances().find([&](const Stance& stance) { return stance.name == look.stance; }).guard;
    Picture fullLength(320, 400);
    fullLength.draw(figure.posed(guard, true).turned(0, 28, 0).turned(6, 0, 0), {0, 1.06f}, 2.35f);
    fullLength.savePng(output / kSprites / "HeroesViews" / (look.id + ".png"));
}

/// Gives one of a stance's clips the name under which the game asks for it.
void writeClipName(const path& output, const std::string& name, const std::string& clip, const char* wrap) {
    const path file = output / "bundles/crew/Animations" / (name + ".clip.yaml");
    // `name` may hold a folder, as in "Idle/talk", and an output stream does not create folders
    // itself.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes the file at the end of the statement. For "Idle/talk" the first
    // line reads "clip: Models/Stances/fists#talk".
    std::ofstream(file) << "clip: Models/Stances/" << clip << "\nwrap: " << wrap << '\n';
}

void writeCrew(const path& output) {
    const path models = output / "bundles/crew/Models";
    for (const Look& look : looks()) {
        const Figure figure(look);
        figure.model().save(models / "Heroes" / (look.id + ".glb"));
        writePictures(look, figure, output);
        // Heroes get no clips of their own: both entries point into the file of their stance,
        // which the next loop saves under the same name.
        writeClipName(output, "Poses/" + look.id + "_pose", look.stance + "#pose", "once");
        writeClipName(output, "Poses/" + look.id + "_breath", look.stance + "#idle", "loop");
    }
    for (const Stance& stance : stances()) {
        clipsOf(stance).save(models / "Stances" / (stance.name + ".glb"));
        writeClipName(output, "Idle/" + stance.name, stance.name + "#idle", "loop");
    }
    writeClipName(output, "Idle/talk", "fists#talk", "loop");
    // The moods in which a hero talks in the tutorial's conversations; any stance's clip fits the shared rig.
    const std::pair<const char*, const char*> moods[] = {{"angry", "heavy"},   {"asking", "pole"},
                                                         {"breathe", "fists"}, {"scolding", "blade"},
                                                         {"calm", "shield"},   {"thankfulness", "twin"}};
    for (const auto& [mood, stance] : moods) {
        // The mood "angry", for example, becomes "Idle/Idle_angry" and plays "heavy#talk".
        writeClipName(output, std::string("Idle/Idle_") + mood, std::string(stance) + "#talk", "loop");
    }
    for (const auto& [name, shape] : weapons()) {
        ModelFile file;
        // The part inside the model carries the same name as its file.
        file.addPart(name, shape);
        file.save(models / "Weapons" / (name + ".glb"));
    }
}

void writeWorld(const path& output) {
    const path models = output / "bundles/scenery/Models";
    for (const auto& [name, file] : props()) {
        file.save(models / "Props" / (name + ".glb"));
    }
    for (const ShipPlan& plan : shipPlans()) {
        shipModel(plan).save(models / "Ships" / (plan.name + ".glb"));
        Picture picture(256, 256);
        // Middle and span grow with the ship's length, so that long and short ships fill the
        // picture alike. A length of 10 gives a middle of (-0.4, 4.2) and a span of 11.5.
        picture.draw(shipScenery(plan).merged().turned(0, -52, 0).turned(12, 0, 0),
                     {-0.04f * plan.length, 0.42f * plan.length}, 1.15f * plan.length);
        picture.savePng(output / kSprites / "Ships" / (plan.name + ".png"));
    }
    for (const Climate& climate : {shallows(), strait(), crown()}) {
        // Each plan is built once for each climate, which makes 18 files from six plans and three
        // climates.
        for (const IslandPlan& plan : islandPlans()) {
            island(plan, climate).model().save(models / "Islands" / (climate.name + "_" + plan.name + ".glb"));
        }
    }
    for (const auto& [name, arena] : arenas()) {
        arena.model().save(models / "Arenas" / (name + ".glb"));
    }
}

} // namespace
} // namespace tw::models

// Exits with 2 on wrong usage, 1 when an exception ends the work and 0 otherwise. Files written
// before a failure stay in the output folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: generate-models <output folder>\n", stderr);
        return 2;
    }
    try {
        tw::models::writeCrew(argv[1]);
        tw::models::writeWorld(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "generate-models: %s\n", error.what());
        return 1;
    }
}
