#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace velmora {

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
} // namespace engine

class AddSpace;
class AddSpaceController;

/// The button at the room's end. Hidden, it waits one width of its own to the right of its authored place, with its
/// canvas off. It can be pressed while one more space may be bought and no purchase is running.
class AddSpaceButton final : public engine::Component {
public:
    engine::Event<>& ClickEvent() const;
    bool IsShown() const { return _isShown; }

    /// These start the slide and end with it; a later one takes over.
    engine::Task<> Show(bool animated);
    engine::Task<> Hide(bool animated);

    void Describe(engine::Fields& f) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    engine::Task<> TakeLayout();
    engine::Task<> MoveTo(engine::Vector2 position, bool animated);
    void SetButtonStatus();
    void OnSpaceUpdated(int current, int max);
    void OnProcessToggled(bool) { SetButtonStatus(); }
    engine::Canvas& OwnCanvas();

    engine::Ref<engine::Button> _button;
    engine::Ref<AddSpaceController> _addSpaceController;
    engine::Ref<AddSpace> _addSpace;
    engine::SpritePtr _addSpaceIcon, _addSpaceIconGreyedOut;
    engine::Ref<engine::Image> _addSpaceImage;
    engine::Ref<engine::Text> _addSpaceText;
    engine::Ref<engine::Canvas> _canvas;

    bool _layoutIsReady = false, _isShown = false, _isSizeBelowLimit = false;
    engine::Vector2 _defaultPosition{};
    float _width = 0;
    engine::Tween _tweener;
};

} // namespace velmora
