#pragma once

#include "ui/widgets/button_actor.h"

namespace velmora {

/// A button that slides by moving the anchors of its parent, the holder. Author the holder with anchors alone, wide
/// enough to contain the button, inside a rect that covers the safe area. The variants say where it hides.
class GalleryBaseButtonActor : public ButtonActor {
protected:
    void OnCreate() override;
    engine::Sequence ShowSequence(float duration, const IScreenService& screenService) final;
    engine::Sequence HideSequence(float duration, const IScreenService& screenService) final;

    /// Hides the holder at its authored size, with its lower-left corner here.
    void SetHiddenCorner(engine::Vector2 anchorMin);
    engine::Vector2 ShowedSize() const { return _defaultShowedAnchorMax - _defaultShowedAnchorMin; }

    engine::Vector2 _defaultShowedAnchorMin{}, _defaultShowedAnchorMax{};

private:
    engine::Vector2 _defaultHiddenAnchorMin{}, _defaultHiddenAnchorMax{};
    engine::Ref<engine::RectTransform> _holder;
};

// These four hide just past an edge of the screen, wherever the safe area then ends.

class GalleryBottomButtonActor final : public GalleryBaseButtonActor {
    void CalculateHidden(const IScreenService& screenService) override;
};

class GalleryLeftButtonActor final : public GalleryBaseButtonActor {
    void CalculateHidden(const IScreenService& screenService) override;
};

class GalleryRightButtonActor final : public GalleryBaseButtonActor {
    void CalculateHidden(const IScreenService& screenService) override;
};

class GalleryTopButtonActor final : public GalleryBaseButtonActor {
    void CalculateHidden(const IScreenService& screenService) override;
};

/// Hides a quarter of the width of the holder's parent further right.
class GalleryOrientationButtonActor final : public GalleryBaseButtonActor {
    void OnCreate() override;
};

} // namespace velmora
