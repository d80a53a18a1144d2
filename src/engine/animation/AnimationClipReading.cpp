/*
 * Builds clips from content nodes and from model data. Tracks and events are read first, over
 * those copied from a base clip, and `settleLength` then fixes the length, moves the events at the
 * end and sorts. Tracks and events are shared between a clip and its copies through pointers to
 * const, so a change means putting a new one in place. Each track in a clip has at least one key,
 * which `settleLength` relies on.
 */
#include "engine/animation/AnimationClip.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/animation/ClipEvent.h"
#include "engine/animation/ClipTrack.h"
#include "engine/animation/KeyTime.h"
#include "engine/assets/Assets.h"
#include "engine/render/model/Model.h"

namespace tw {
namespace {

/// "?Frame/Glow:alpha": an optional mark, an optional path and a property or a method.
struct Address {
    // "?Frame/Glow:alpha" gives an optional address with the path "Frame/Glow" and the member
    // "alpha". The last colon divides the two, so a path may hold colons itself.
    explicit Address(std::string_view text) : optional(text.starts_with('?')) {
        text.remove_prefix(optional ? 1 : 0);
        const size_t colon = text.rfind(':');
        path = colon == std::string_view::npos ? "" : text.substr(0, colon);
        // Without a colon, `npos + 1` wraps round to 0 and the whole text is the member.
        member = text.substr(colon + 1);
    }

    bool optional;
    std::string path;
    std::string member;
};

// An empty result means that the value is no number, which is not an error here. A single number
// fills all four components, while a list leaves those it lacks at 0, 0, 0, 1: [5, 6] becomes (5,
// 6, 0, 1).
std::optional<Vec4> readNumbers(const ContentNode& node) {
    if (node.isList()) {
        if (node.items().empty() || node.items().size() > 4) {
            node.fail("expected one to four numbers");
        }
        Vec4 numbers(0, 0, 0, 1);
        int axis = 0;
        for (const ContentNode& item : node.items()) {
            numbers[axis++] = item.asFloat();
        }
        return numbers;
    }
    const std::string written = node.stringOr("");
    const std::optional<float> number = written == "true" ? 1 : written == "false" ? 0 : text::tryParseFloat(written);
    if (number) {
        return Vec4(*number, *number, *number, *number);
    }
    // The text up to the first space decides whether this is a colour; `asColor` then reads the
    // whole node.
    if (Color::parse(written.substr(0, written.find(' ')))) {
        return node.asColor().toVec4();
    }
    return std::nullopt;
}

// Two keys may share a time, but none may go back. The first is measured against 0, so negative
// times fail.
void addKey(ClipTrack& track, ClipTrack::Key key, const ContentNode& node) {
    if (key.time < (track.keys.empty() ? 0 : track.keys.back().time)) {
        node.fail("keys must be in the order of time, from 0 on");
    }
    const std::optional<Vec4> numbers = readNumbers(node);
    key.numbers = numbers.value_or(Vec4());
    // A scale of [2, 3] means (2, 3, 1); the padding of 0 would flatten the object along z.
    if (track.property == "scale" && node.isList() && node.items().size() == 2) {
        key.numbers.z = 1;
    }
    // Values without numbers have nothing to blend between, and a written true or false must
    // switch rather than pass through fractions.
    key.stepped =
        key.stepped || !numbers || (node.isScalar() && (node.asString() == "true" || node.asString() == "false"));
    // One key without numbers makes the whole track non-numeric, whatever the others hold.
    track.numeric = track.numeric && numbers;
    track.keys.push_back(key);
    track.written.push_back(node);
}

ClipTrack readTrack(const ContentNode& node) {
    const Address address(node.key());
    ClipTrack track;
    track.path = address.path;
    track.property = address.member;
    track.optional = address.optional;
    // A plain value instead of a map of times is a track with a single key.
    if (!node.isMap()) {
        addKey(track, {}, node);
        return track;
    }
    for (const ContentNode& key : node.members()) {
        addKey(track, ClipTrack::readKeyHead(key), key);
    }
    if (track.keys.empty()) {
        node.fail("a track needs a key");
    }
    return track;
}

/// "method", or "{method: argument}".
ClipEvent readCall(const ContentNode& moment, const ContentNode& call) {
    if (call.isMap() && call.members().size() != 1) {
        call.fail("expected one method with its argument; several calls go in a list");
    }
    const Address address(call.isMap() ? call.members().front().key() : call.asString());
    ClipEvent event;
    // The length is not known yet, so an event at "end" carries 0 until `settleLength` gives it
    // its time.
    event.atEnd = moment.key() == "end";
    event.time = event.atEnd ? 0 : readKeyTime(moment, moment.key());
    event.path = address.path;
    event.method = address.member;
    event.optional = address.optional;
    event.argument = call.isMap() ? call.members().front() : ContentNode();
    event.location = call.location();
    return event;
}

std::string propertyOf(const ModelChannel& channel) {
    switch (channel.target) {
    case ModelChannel::Target::Position:
        return "position";
    case ModelChannel::Target::Rotation:
        return std::string(ClipTrack::kOrientation);
    case ModelChannel::Target::Scale:
        return "scale";
    case ModelChannel::Target::BlendShapeWeight:
        break;
    }
    // Blend shapes go by index: number 2 becomes "blendShape.2".
    return "blendShape." + std::to_string(channel.blendShape);
}

} // namespace

ClipTrack::Key ClipTrack::readKeyHead(const ContentNode& node) {
    const std::string_view head = node.key();
    const size_t space = head.find(' ');
    ClipTrack::Key key;
    key.time = readKeyTime(node, head.substr(0, space));
    const std::string ease(space == std::string_view::npos ? "linear" : head.substr(space + 1));
    key.stepped = ease == "step";
    if (!key.stepped) {
        std::optional<EaseCurveType> kind = enumFromName<EaseCurveType>(ease, true);
        // The name is tried as written first, then with "ease" before it, so content may leave
        // that prefix out.
        kind = kind ? kind : enumFromName<EaseCurveType>("ease" + ease, true);
        if (!kind || !EaseCurve::getEasingFunction(*kind)) {
            node.fail("unknown easing '" + ease + "'");
        }
        key.ease = *kind;
    }
    return key;
}

// A name gives the asset itself, shared with its other users; a map gives a new clip, which may be
// renamed without touching the one it builds on.
Ptr<AnimationClip> AnimationClip::read(const ContentNode& node) {
    if (!node.isMap()) {
        const Ptr<AnimationClip> clip = Assets::find<AnimationClip>(node.asString());
        if (!clip) {
            node.fail("there is no clip '" + node.asString() + "'");
        }
        return clip;
    }
    node.allowKeys({"name", "clip", "keys", "events", "length", "wrap", "reverse"});
    // The pointer that `read` returns lives until the end of this statement, which keeps the base
    // clip alive while `extend` copies it.
    const Ptr<AnimationClip> clip = extend(node["clip"] ? read(node["clip"]).get() : nullptr, node);
    clip->setName(node["name"].stringOr(""));
    return clip;
}

Ptr<AnimationClip> AnimationClip::extend(const AnimationClip* base, const ContentNode& node) {
    const Ptr<AnimationClip> clip = base ? make<AnimationClip>(*base) : make<AnimationClip>();
    // Reversing a reversed base makes it run forward again. The inherited events go because their
    // times suit the old direction; the node's own are read further down and stay.
    if (node["reverse"].boolOr(false)) {
        clip->_reversed = !clip->_reversed;
        clip->_events.clear();
    }
    if (node["wrap"]) {
        clip->_wrapMode =
            static_cast<WrapMode>(node["wrap"].asChoice({"default", "once", "loop", "pingPong", "clampForever"}));
    }
    if (node["length"]) {
        // A length stated by the base is inherited too, and holds even when this node adds later
        // keys. With a length of 1, a key at 2 is accepted, but an event at 1.5 fails below.
        clip->_statedLength = node["length"].asFloat();
    }
    clip->readTracks(node["keys"]);
    clip->readEvents(node["events"]);
    clip->settleLength();
    if (clip->_length < 0 || clip->_events.any([&](const auto& event) { return event->time > clip->_length; })) {
        node.fail("the clip's length must not be negative, nor end before its last event");
    }
    return clip;
}

Ptr<AnimationClip> AnimationClip::fromModel(const ModelClip& source) {
    const Ptr<AnimationClip> clip = make<AnimationClip>();
    clip->setName(source.name);
    clip->_statedLength = source.length;
    for (const ModelChannel& channel : source.channels) {
        ClipTrack track;
        track.path = channel.path;
        track.property = propertyOf(channel);
        // Optional tracks are passed over by `check`, so a model's clip may name parts that the
        // tree lacks.
        track.optional = true;
        for (size_t i = 0; i < channel.times.size(); ++i) {
            track.keys.push_back({channel.times[i], channel.values.at(i), EaseCurveType::linear, channel.stepped});
        }
        if (!track.keys.empty()) {
            clip->_tracks.push_back(std::make_shared<ClipTrack>(std::move(track)));
        }
    }
    clip->settleLength();
    return clip;
}

void AnimationClip::readTracks(const ContentNode& node) {
    for (const ContentNode& member : node.members()) {
        const auto track = std::make_shared<ClipTrack>(readTrack(member));
        // A track replaces an inherited one with the same target as a whole; their keys are not
        // merged. Within one node, the later of two such tracks wins.
        _tracks.removeIf([&](const auto& inherited) { return inherited->target() == track->target(); });
        _tracks.push_back(track);
    }
}

void AnimationClip::readEvents(const ContentNode& node) {
    for (const ContentNode& moment : node.members()) {
        for (const ContentNode& call : moment.isList() ? moment.items() : std::vector{moment}) {
            _events.push_back(std::make_shared<ClipEvent>(readCall(moment, call)));
        }
    }
}

void AnimationClip::settleLength() {
    float last = 0;
    for (const auto& track : _tracks) {
        last = std::max(last, track->keys.back().time);
    }
    for (const auto& event : _events) {
        // An inherited event at the end still carries the base's length, which must not hold up a
        // shorter clip. It counts as 0 here and is moved below.
        last = std::max(last, event->atEnd ? 0 : event->time);
    }
    _length = _statedLength.value_or(last);
    for (auto& event : _events) {
        if (event->atEnd) {
            // The event may be shared with the base clip, whose own time must not change, so a
            // copy is moved.
            const auto moved = std::make_shared<ClipEvent>(*event);
            moved->time = _length;
            event = moved;
        }
    }
    _events.sortBy([](const auto& event) { return event->time; });
}

} // namespace tw
