/*
 * Fills component fields from content in two passes. While the tree is being built, plain values
 * are stored at once and members that hold references are only remembered; `bindAll` then reads
 * those members again and looks for matches by name for references still unbound. `_owner` is the
 * switch between the passes: references are skipped as long as it is null. Entries point to
 * content nodes, so the parsed content must outlive `bindAll`.
 */
#include "engine/assets/ReferenceBinder.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"

namespace tw {

namespace {

constexpr std::string_view kEnabledKey = "enabled";

std::string_view withoutMark(std::string_view name) {
    return name.starts_with('_') ? name.substr(1) : name;
}

std::string targetName(const PointerType& pointer) {
    const std::string name = typeName(pointer.targetId());
    // "tw::Canvas" gives "Canvas". Without a colon, `rfind` returns npos, adding 1 wraps it to 0,
    // and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

/// `_canvas` for a Canvas, `_group` for a CanvasGroup.
bool isNamedAfterItsClass(const Field& field) {
    return text::toLower(targetName(field.type().as<PointerType>())).ends_with(text::toLower(withoutMark(field.name)));
}

} // namespace

void ReferenceBinder::readComponent(Component& component, const ContentNode& fields, const ContentNode& place,
                                    const ClassType* inherited) {
    Entry entry{&component, &place, inherited, {}};
    for (const ContentNode& member : fields.members()) {
        // This sets the component's own state, so it bypasses the field table.
        if (member.key() == kEnabledKey) {
            component.setEnabled(member.asBool());
            continue;
        }
        readField(member, component.fields());
        // The flag is cleared for each member, so it marks just the one read now. A structure with
        // a reference anywhere inside is remembered whole, and its plain values are read twice.
        if (std::exchange(_skippedReference, false)) {
            entry.membersWithReferences.push_back(&member);
        }
    }
    _entries.push_back(std::move(entry));
    // The component hears of its new values here, before the references from this file are bound.
    place.blame([&] { component.whenFieldsChanged(); });
}

bool ReferenceBinder::hasRead(const Component& component) const {
    return _entries.any([&](const Entry& entry) { return entry.component == &component; });
}

void ReferenceBinder::bindAll() {
    for (const Entry& entry : _entries) {
        // The component may have been destroyed after it was read, for example by a `remove` in a
        // later override.
        if (!entry.component) {
            continue;
        }
        _owner = entry.component->object().get();
        const Instance instance = entry.component->fields();
        List<const Field*> given;
        for (const ContentNode* member : entry.membersWithReferences) {
            // With `_owner` set, the same call now resolves the references. Its field counts as
            // given even if the content says null, so a field set to null on purpose is not bound
            // by name afterwards.
            readField(*member, instance);
            given.push_back(findField(*instance.type, member->key()));
        }
        for (const Field& field : instance.type->fields()) {
            if (!given.contains(&field)) {
                bindByName(entry, field);
            }
        }
    }
}

void ReferenceBinder::readReferences(const ContentNode& node, Slot slot) {
    if (!_owner) {
        _skippedReference = true;
    } else if (node.isNull() || (slot.kind() == Kind::List && !node.isScalar())) {
        FieldReader::readReferences(node, slot);
    } else if (slot.kind() == Kind::Reference) {
        readReference(node, slot);
    } else if (const List<SceneObject*> containers = findNearOwner(node.asString()); !containers.empty()) {
        // One name given for a whole list means a container: the list takes the fitting children
        // of the best match.
        bindChildren(slot, *containers.front());
    } else {
        node.fail(format("there is no object '{0}'", node.asString()));
    }
}

void ReferenceBinder::readReference(const ContentNode& node, Slot slot) {
    const List<SceneObject*> candidates = findNearOwner(node.asString());
    if (!candidates.empty()) {
        // An object found near the owner hides a template of the same name. If no such object fits
        // the field, that is an error and the template is not tried.
        if (!bindFirst(slot, candidates)) {
            node.fail(format("'{0}' has no {1}", node.asString(), targetName(slot.type->as<PointerType>())));
        }
        return;
    }
    node.blame([&] {
        if (!Assets::find<SceneObject>(node.asString())) {
            node.fail(format("there is no object or template '{0}'", node.asString()));
        }
    });
    FieldReader::readReferences(node, slot);
}

void ReferenceBinder::bindByName(const Entry& entry, const Field& field) {
    const Slot slot = entry.component->fields().slot(field);
    const bool isList = slot.kind() == Kind::List && slot.type->as<ListType>().itemType().kind() == Kind::Reference;
    // Only an empty list of references or a null reference counts as unbound. Values copied from
    // an embedded template therefore stay.
    const bool unbound = isList ? slot.type->as<ListType>().size(slot.address) == 0
                                : slot.kind() == Kind::Reference && !slot.type->as<PointerType>().get(slot.address);
    if (!unbound) {
        return;
    }
    // A field must bind when it is a single reference, is not optional, and is new to the
    // component in this file.
    const bool required = !isList && !field.optional && !(entry.inherited && entry.inherited->findField(field.name));
    List<SceneObject*> candidates = findNamed(*_owner, field.name);
    // A chance match inside an embedded template is ignored for a field that can stay empty. A
    // required field keeps such matches as a last resort.
    if (!required) {
        candidates.removeIf([&](const SceneObject* object) { return isHiddenFrom(*_owner, *object); });
    }
    if (isList) {
        if (!candidates.empty()) {
            bindChildren(slot, *candidates.front());
        }
        return;
    }
    if (isNamedAfterItsClass(field)) {
        const auto isVisible = [&](const SceneObject* object) { return !isHiddenFrom(*_owner, *object); };
        // The owner itself ranks after the visible matches and before the hidden ones. With two
        // visible and one hidden, it is inserted at index 2.
        candidates.insertAt(candidates.countIf(isVisible), _owner);
    }
    if (!bindFirst(slot, candidates) && required) {
        entry.place->fail(format("{0}.{1} is unbound: no descendant of that name has a {2}",
                                 entry.component->fields().type->name(), field.name,
                                 targetName(slot.type->as<PointerType>())));
    }
}

// The first candidate that holds a fitting target decides the result; later ones are not tried,
// even if setting the pointer returns false.
bool ReferenceBinder::bindFirst(Slot slot, const List<SceneObject*>& candidates) {
    const auto& pointer = slot.type->as<PointerType>();
    for (SceneObject* candidate : candidates) {
        if (Object* target = findTarget(*candidate, pointer)) {
            return pointer.set(slot.address, target);
        }
    }
    return false;
}

void ReferenceBinder::bindChildren(Slot list, const SceneObject& container) {
    const auto& type = list.type->as<ListType>();
    const auto& pointer = type.itemType().as<PointerType>();
    // Old items are dropped first. Children without a fitting target are skipped, so three
    // children of which two fit give a list of two, in child order.
    list.reset();
    for (const Ptr<SceneObject>& child : container.childList()) {
        if (Object* target = findTarget(*child, pointer)) {
            pointer.set(type.append(list.address).address, target);
        }
    }
}

List<SceneObject*> ReferenceBinder::findNearOwner(std::string_view path) const {
    if (path.starts_with('/')) {
        return findBelow(*_owner->root(), path);
    }
    List<SceneObject*> found;
    // The search widens from the owner to each ancestor, so nearer matches come first. An object
    // can appear again in a wider round, which does no harm to callers that take the first fit.
    for (SceneObject* start = _owner; start; start = start->parentPointer()) {
        found.append(findBelow(*start, path));
        // Paths such as "./Icon" or "../Icon" are relative to the owner alone and do not widen.
        if (path.starts_with('.')) {
            break;
        }
    }
    return found;
}

// Each name replaces the set of objects found so far by its matches below them. For "Panel/Icon",
// all Panels are collected first, then the Icons below each. An empty path gives `start` itself,
// and ".." at the root gives nothing.
List<SceneObject*> ReferenceBinder::findBelow(SceneObject& start, std::string_view path) const {
    List<SceneObject*> found{&start};
    for (const std::string& name : text::split(path, '/', text::Split::RemoveEmpty)) {
        List<SceneObject*> next;
        for (SceneObject* object : found) {
            if (name == ".") {
                next.push_back(object);
            } else if (name != "..") {
                next.append(findNamed(*object, name));
            } else if (object->parentPointer()) {
                next.push_back(object->parentPointer());
            }
        }
        found = std::move(next);
    }
    return found;
}

List<SceneObject*> ReferenceBinder::findNamed(SceneObject& start, std::string_view name) const {
    List<SceneObject*> found;
    List<SceneObject*> queue{&start};
    // The queue grows during the loop, so it is walked by index. This visits the tree level by
    // level, and `start` itself is never a match.
    for (int i = 0; i < queue.count(); ++i) {
        for (const Ptr<SceneObject>& child : queue[i]->childList()) {
            if (withoutMark(child->name()) == withoutMark(name)) {
                found.push_back(child.get());
            }
            queue.push_back(child.get());
        }
    }
    // False sorts before true, which puts visible objects first.
    found.sortBy([&](const SceneObject* object) { return isHiddenFrom(start, *object); });
    return found;
}

// An object is hidden when an embedded template's root lies strictly between it and `start`. If A
// embeds B and B contains C, then C is hidden from A but not from B, and B is hidden from neither.
// `object` must lie below `start`, or the walk up would not end there.
bool ReferenceBinder::isHiddenFrom(const SceneObject& start, const SceneObject& object) const {
    if (_declared.contains(&object)) {
        return false;
    }
    for (const SceneObject* above = object.parentPointer(); above != &start; above = above->parentPointer()) {
        if (_embedded.contains(above)) {
            return true;
        }
    }
    return false;
}

} // namespace tw
