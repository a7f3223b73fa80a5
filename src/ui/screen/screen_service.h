#pragma once

#include "core/ownership/base_service.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"

namespace velmora {

class IGetActorCommand;
class IUILayoutActor;

/// What the module knows of the screen. A change is announced twice: when it is seen, and when the UI has adapted.
class IScreenService : public virtual IService {
public:
    /// Not raised for a device that lies flat.
    engine::Event<engine::DeviceOrientation> DeviceOrientationChangeEvent;
    /// A new orientation or size, to which the UI has not adapted yet.
    engine::Event<engine::ScreenOrientation> ScreenOrientationChangeEvent;
    /// The UI layout has been resized after such a change.
    engine::Event<engine::ScreenOrientation> ScreenOrientationChangedEvent;

    /// The screen as it was last seen.
    virtual const engine::Screen& Screen() const = 0;
    virtual engine::DeviceOrientation DeviceOrientation() const = 0;
    /// False until the device has first been turned.
    virtual bool IsDevicePortraitOrientation() const = 0;
    virtual bool IsDeviceOrientationDiffersScreenOrientation() const = 0;

    engine::ScreenOrientation ScreenOrientation() const { return Screen().Orientation; }
    float Width() const { return Screen().Size().x; }
    float Height() const { return Screen().Size().y; }
    float AspectRatio() const { return Share(Width(), Height()); }
    /// A square screen counts as portrait.
    bool IsPortraitOrientation() const { return Height() >= Width(); }
    engine::Rect SafeArea() const { return Screen().SafeArea; }

    // From each edge of the safe area to the screen's, in pixels: left and bottom are negative or zero.
    float LeftMarginSafeArea() const { return -SafeArea().X; }
    float RightMarginSafeArea() const { return Width() - SafeArea().Max().x; }
    float BottomMarginSafeArea() const { return -SafeArea().Y; }
    float TopMarginSafeArea() const { return Height() - SafeArea().Max().y; }
    // The same as anchors of a rect that covers the safe area, in which the screen reaches from x = Left to 1 + Right.
    float LeftSafeAreaAnchorWidth() const { return Share(LeftMarginSafeArea(), SafeArea().Width); }
    float RightSafeAreaAnchorWidth() const { return Share(RightMarginSafeArea(), SafeArea().Width); }
    float BottomSafeAreaAnchorHeight() const { return Share(BottomMarginSafeArea(), SafeArea().Height); }
    float TopSafeAreaAnchorHeight() const { return Share(TopMarginSafeArea(), SafeArea().Height); }

    // These two only ask the host; the events follow if it turns the screen.
    virtual engine::Task<> ChangeScreenOrientationByDevice(engine::CancellationToken token) = 0;
    virtual engine::Task<> ChangeScreenOrientation(engine::ScreenOrientation orientation,
                                                   engine::CancellationToken token) = 0;
    /// Waits while the screen is in landscape.
    virtual engine::Task<> WaitLandscape(engine::CancellationToken token) = 0;
    /// Waits while the screen is in portrait.
    virtual engine::Task<> WaitPortrait(engine::CancellationToken token) = 0;

private:
    static float Share(float part, float whole) { return whole > 0 ? part / whole : 0; }
};

class ScreenService final : public BaseService, public IScreenService {
public:
    static constexpr auto DefaultHorizontalOrientation = engine::ScreenOrientation::LandscapeRight;
    static constexpr auto DefaultVerticalOrientation = engine::ScreenOrientation::Portrait;

    explicit ScreenService(IGetActorCommand& getActorCommand);

    const engine::Screen& Screen() const override { return _screen; }
    engine::DeviceOrientation DeviceOrientation() const override { return _deviceOrientation; }
    bool IsDevicePortraitOrientation() const override { return _isDevicePortraitOrientation; }
    bool IsDeviceOrientationDiffersScreenOrientation() const override { return CheckOrientationDifference(); }
    engine::Task<> ChangeScreenOrientationByDevice(engine::CancellationToken token) override;
    engine::Task<> ChangeScreenOrientation(engine::ScreenOrientation orientation,
                                           engine::CancellationToken token) override;
    engine::Task<> WaitLandscape(engine::CancellationToken token) override;
    engine::Task<> WaitPortrait(engine::CancellationToken token) override;
    engine::Task<> WaitForReady() override { return {}; }

    // What the platform says now, which the next poll will see.
    static engine::ScreenOrientation GetCurrentScreenOrientation();
    static engine::DeviceOrientation GetCurrentDeviceOrientation();
    bool CheckOrientationDifference() const;
    /// Ends the poll.
    void OnApplicationQuit();

private:
    void OnDispose() override;
    void Poll();
    void OnLayoutResized();

    engine::Ref<IUILayoutActor> _layout;
    engine::Screen _screen = engine::CurrentScreen();
    engine::DeviceOrientation _deviceOrientation = GetCurrentDeviceOrientation();
    bool _isDevicePortraitOrientation = false;
    bool _needNotify = false;
};

} // namespace velmora
