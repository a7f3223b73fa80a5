#pragma once

#include "engine/canvas/canvas_component.h"

namespace velmora::engine {

/// Fades, locks or lets touches through its object and everything below it.
///
/// Fields: "alpha" (1), "interactable" (true), "blocksInput" (true; an invisible group still takes touches).
class CanvasGroup final : public CanvasComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { ChangeLook(_alpha, Clamp01(alpha)); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

    void Describe(Fields& f) override;
    void Contribute(CanvasNode& node) override;

private:
    float _alpha = 1;
    bool _interactable = true, _blocksInput = true;
};

} // namespace velmora::engine
