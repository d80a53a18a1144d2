#pragma once

#include "engine/ui/UiComponent.h"

namespace tw {

/// Fades its object and everything below it as one, and switches their controls or their hit testing off.
class CanvasGroup : public UiComponent {
    TW_CLASS(CanvasGroup, UiComponent);

public:
    /// Whether no group on or above the object turns interaction off.
    static bool allowsInteraction(const SceneObject& object);
    /// The product of the alphas of the groups on and above the object.
    static float alphaOf(const SceneObject& object);

    float alpha() const { return _alpha; }
    void setAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// When off, touches pass through.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void setIgnoreParentGroups(bool ignore);

    void whenFieldsChanged() override;

protected:
    void whenEnabled() override { whenFieldsChanged(); }
    void whenDisabled() override { whenFieldsChanged(); }

private:
    void notifyControls();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    bool _noticedBlocking = false;
};

} // namespace tw
