#pragma once

#include "base/List.h"
#include "base/Object.h"

#include <set>
#include <string>

namespace tw {

struct CutsceneSequence;
struct NamedCutsceneSequence;
struct SequenceShot;

/// Finds the battle cutscene sequences that use a shot, for a developer who is about to change or remove it.
class SequnceChecker : public virtual Object {
public:
    /// Loads every sequence, and nothing more: a check that they all read.
    void CheckSequence();
    /// The named sequences of the battle scenes' index; none without an index.
    List<NamedCutsceneSequence> getActualSequences();
    /// Each sequence once for every shot of its list that reaches the name.
    List<Ptr<CutsceneSequence>> findSequences(const std::string& shotName);
    /// Whether a shot that the shot links to uses the name, or else the shot itself; links that lead back are not
    /// followed again.
    static bool findShot(const SequenceShot& shot, const std::string& shotToFindName);

private:
    static bool findShot(const SequenceShot& shot, const std::string& shotToFindName,
                         std::set<const SequenceShot*>& seen);
};

} // namespace tw
