#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/scene/Component.h"

#include <unordered_set>

namespace tw {

/// Reads the fields of one template file's components. References wait for `bindAll`, when the whole tree exists:
/// those that the file gives are then looked up, and the others bind to the descendant named like their field.
class ReferenceBinder final : public FieldReader {
public:
    /// `inherited` is the class that the component had before this file, or null: its fields were checked there.
    void readComponent(Component& component, const ContentNode& fields, const ContentNode& place,
                       const ClassType* inherited);
    bool hasRead(const Component& component) const;

    /// The objects that the file itself names win over the insides of the templates that it embeds.
    void markDeclared(const SceneObject& object) { _declared.insert(&object); }
    void markEmbedded(const SceneObject& object) { _embedded.insert(&object); }

    /// The objects at a path, best first. Each name of the path may lie at any depth below the one before it.
    List<SceneObject*> findBelow(SceneObject& start, std::string_view path) const;

    void bindAll();

private:
    struct Entry {
        Ref<Component> component;
        const ContentNode* place;
        const ClassType* inherited;
        std::vector<const ContentNode*> membersWithReferences;
    };

    void readReferences(const ContentNode& node, Slot slot) override;
    void readReference(const ContentNode& node, Slot slot);
    List<SceneObject*> findNearOwner(std::string_view path) const;
    List<SceneObject*> findNamed(SceneObject& start, std::string_view name) const;
    bool isHiddenFrom(const SceneObject& start, const SceneObject& object) const;

    void bindByName(const Entry& entry, const Field& field);
    static bool bindFirst(Slot slot, const List<SceneObject*>& candidates);
    static void bindChildren(Slot list, const SceneObject& container);

    List<Entry> _entries;
    std::unordered_set<const SceneObject*> _declared;
    std::unordered_set<const SceneObject*> _embedded;
    /// The object whose component is being bound; null until `bindAll`.
    SceneObject* _owner = nullptr;
    bool _skippedReference = false;
};

} // namespace tw
