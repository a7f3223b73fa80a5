#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace velmora::engine {
class Scrollbar;
class ScrollView;
} // namespace velmora::engine

namespace velmora {

/// Keeps the message list on its newest line until the player drags it; coming back to the list or sending a
/// message of one's own turns that on again.
class ScrollViewController final : public engine::Component {
public:
    static constexpr float ScrollSpeed = 3;

    engine::Event<bool> AutoScrollingEnabled;

    bool IsAutoScrolling() const { return _isAutoScrollingEnabled; }
    void OnAutoScrollingEnabled(bool enabled) { _isAutoScrollingEnabled = enabled; }

    void Describe(engine::Fields& f) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    engine::Ref<engine::Scrollbar> _chatScrollbar;
    engine::Ref<engine::ScrollView> _scrollView;
    bool _isAutoScrollingEnabled = true;
    bool _wasDragging = false;
};

} // namespace velmora
