#pragma once

#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "ui/layout/ui_actor.h"

namespace velmora::engine {
class CanvasGroup;
class Scrollbar;
} // namespace velmora::engine

namespace velmora {

class IGalleryProgressBarPanelActor : public virtual IUIActor {
public:
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
    /// The handle's share of the track. One that would fill it is shortened a little.
    virtual float Size() const = 0;
    virtual void SetSize(float size) = 0;
    virtual bool Visible() const = 0;
    /// Fades in, and out again once no further call has come for a while. A fade-out is not interrupted.
    virtual void Show(float duration) = 0;
    /// At once.
    virtual void Hide() = 0;
};

class GalleryProgressBarPanelActor final : public BaseUIActor, public IGalleryProgressBarPanelActor {
public:
    static constexpr float HideDelay = 1;

    float Progress() const override;
    void SetProgress(float progress) override;
    float Size() const override;
    void SetSize(float size) override;
    bool Visible() const override;
    void Show(float duration) override;
    void Hide() override { Hide(0); }

    void Describe(engine::Fields& f) override;

private:
    void OnUpdate() override;
    void Hide(float duration);
    engine::Task<> WaitAndHide(float duration);
    void OnHidden();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Scrollbar> _scrollbar;
    /// Stands still while the bar is inactive.
    double _currentTime = 0;
    /// When to fade out; 0 while no fade-out is pending.
    double _hideDelay = 0;
    engine::Tween _fade;
    bool _isShowed = false;
};

} // namespace velmora
