#pragma once

#include "base/List.h"

#include <map>
#include <set>
#include <string>

namespace tw {

class EngineTest;
class IGUIManager;

/// What the walks over windows look for after each tap: what the interface shows, to tell whether a tap did anything,
/// and the faults that a player would see.
namespace InterfaceChecks {

/// The text that a control with nothing behind it shows.
inline constexpr char kPlaceholder[] = "This is not available yet.";

/// A text key that nobody translated: two or more parts split by slashes, each a lower-case word that may go on with
/// digits, underscores and dots. "40/20" is a count.
bool looksLikeKey(const std::string& shown);
/// A text whose pattern kept a place such as "{0}" that nothing filled.
bool leavesAPlace(const std::string& shown);

/// The tab that is already chosen, which has nothing left to do.
bool isChosenTab(const std::string& path);

/// What the interface shows, by object: place, text, picture and state. Two of them differ where a tap did something.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(IGUIManager& gui);
/// The keys whose values differ, or that only one of the two has.
std::set<std::string> differences(const Snapshot& before, const Snapshot& after);

/// One line for each label of a window whose letters run into another label or under a control of the same window,
/// as a long word does under its neighbour's button; what a solid panel laid over them hides does not count.
List<std::string> overlappingLabels();

/// One line for each label of a window drawn smaller than the interface's least size of type, as a text that a best
/// fit shrank past it or a card scaled down to fit a row.
List<std::string> labelsTooSmall();

/// One line for each amount of a currency counter that shows, as drawn, under the least size of type, windows or not:
/// a bar too narrow for its counters shrinks them below it.
List<std::string> amountsUnderTheSmallestText();

/// The least width and height, in the interface's units, of whatever a finger taps.
inline constexpr float kLeastTouchTarget = 130;

/// One line for each control on screen that takes a tap (a button, a toggle, a field, a tile that opens a hint, a
/// scroll bar's handle) whose hit area, as the finger finds it, is narrower or lower than a fingertip: the graphics
/// that take touches on it and below it, through all the scales of its parents and cut to the masks and the screen.
List<std::string> targetsTooSmall();

/// One line for each image that draws a plain white box where a picture belongs: an image with no sprite, as a portrait
/// whose face was never set, or a clear hit area that was tinted over.
List<std::string> imagesWithoutAPicture();

/// One line for each control on screen whose picture lies over another's, windows or not: a marker of the map on a
/// counter of the top bar or under a button beside the map, a bubble over a name that opens a profile. A finger there
/// finds only one of them. A solid panel laid over the lower one, as a window's over the map, hides it.
List<std::string> controlsOverOthers();

/// One line for each raw text key or unfilled place that shows, each label that leaves its box, but for the labels
/// that rove over the screen's edge as a matter of course (rewards on their way to the bar, the names of the map's
/// islands), and each label of a window too small to read.
List<std::string> faultsShown(EngineTest& test);

} // namespace InterfaceChecks
} // namespace tw
