/*
 * Loads the game's named cutscene sequences and searches them for shots by part of their path.
 * findSequences loads the list anew on each call and starts a findShot walk from every shot a
 * sequence holds, following links from shot to shot. CheckSequence only performs the load and
 * drops the result.
 */
#include "game/devtools/SequnceChecker.h"

#include "game/core/ioc/TheGame.h"
#include "game/sequences/CutsceneSequence.h"
#include "game/sequences/ISequenceImporter.h"
#include "game/sequences/SequenceImporter.h"
#include "game/sequences/SequenceShot.h"

namespace tw {
namespace {

constexpr char kIndex[] = "index";

} // namespace

void SequnceChecker::CheckSequence() {
    getActualSequences();
}

List<NamedCutsceneSequence> SequnceChecker::getActualSequences() {
    // The container's importer keeps nothing between loads but its logging switch, so it reads as a fresh one would.
    const Ptr<ISequenceImporter> importer = service<ISequenceImporter>();
    // A load that yields no value becomes an empty list, so callers cannot tell it from an index
    // without sequences.
    return importer->loadNamedSequences(SequenceImporter::SequenceFolderName, kIndex)
        .value_or(List<NamedCutsceneSequence>());
}

List<Ptr<CutsceneSequence>> SequnceChecker::findSequences(const std::string& shotName) {
    List<Ptr<CutsceneSequence>> found;
    for (const NamedCutsceneSequence& named : getActualSequences()) {
        if (!named.sequence) {
            continue;
        }
        for (const Ptr<SequenceShot>& shot : named.sequence->shots) {
            if (shot && findShot(*shot, shotName)) {
                // A sequence is added once for each of its shots that leads to a match, so it can
                // appear more than once.
                found.push_back(named.sequence);
            }
        }
    }
    return found;
}

bool SequnceChecker::findShot(const SequenceShot& shot, const std::string& shotToFindName) {
    std::set<const SequenceShot*> seen;
    return findShot(shot, shotToFindName, seen);
}

bool SequnceChecker::findShot(const SequenceShot& shot, const std::string& shotToFindName,
                              std::set<const SequenceShot*>& seen) {
    // Links may form a loop, such as A to B and back to A; a shot already visited ends that
    // branch. Answering false loses nothing, because a match found anywhere ends the whole walk.
    if (!seen.insert(&shot).second) {
        return false;
    }
    for (const auto& [name, linked] : shot.links) {
        for (const Ptr<SequenceShot>& next : linked) {
            if (next && findShot(*next, shotToFindName, seen)) {
                return true;
            }
        }
    }
    // Any part of the path matches, and an empty name matches every shot.
    return shot.shotPath.find(shotToFindName) != std::string::npos;
}

} // namespace tw
