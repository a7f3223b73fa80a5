#pragma once

#include "core/ownership/base_service.h"
#include "engine/base/event.h"

namespace velmora {

/// Something that keeps the HUD hidden while it is open.
class ILockPanelItem : public virtual engine::Object {
public:
    /// Called by the panel lock when the item is taken off it.
    virtual void ItemPopped() = 0;
};

/// Connects the chat, the HUD, the backpack and the add-space prompt, which do not know each other.
class GlobalEventService final : public BaseService {
public:
    engine::Event<ILockPanelItem&> OnChatOpened;
    engine::Event<ILockPanelItem&> OnChatClosed;
    engine::Event<> OnChatConnected;
    engine::Event<> OnChatDisconnected;
    engine::Event<ILockPanelItem&> OnGalleryBackpackOpened;
    engine::Event<ILockPanelItem&> OnGalleryBackpackClosed;
    engine::Event<> OnHideButtonClicked;
    engine::Event<> OnSetPreview;
    engine::Event<> OnSetEditor;
    /// True while the player frames the gallery's snapshot: the compact chat gives way meanwhile, since the frame's
    /// shade lies beneath it.
    engine::Event<bool> OnSnapshotFramingChanged;

    bool IsChatConnected() const { return _isChatConnected; }
    void SetIsChatConnected(bool connected) { _isChatConnected = connected; }
    bool BackpackWindowCurrentlyLoading() const { return _backpackWindowCurrentlyLoading; }
    void SetBackpackWindowCurrentlyLoading(bool loading) { _backpackWindowCurrentlyLoading = loading; }

    void TriggerOnChatOpened(ILockPanelItem& item) { OnChatOpened.Raise(item); }
    void TriggerOnChatClosed(ILockPanelItem& item) { OnChatClosed.Raise(item); }
    void TriggerOnChatConnected() {
        _isChatConnected = true;
        OnChatConnected.Raise();
    }
    void TriggerOnChatDisconnected() {
        _isChatConnected = false;
        OnChatDisconnected.Raise();
    }
    void TriggerOnGalleryBackpackOpened(ILockPanelItem& item) { OnGalleryBackpackOpened.Raise(item); }
    void TriggerOnGalleryBackpackClosed(ILockPanelItem& item) { OnGalleryBackpackClosed.Raise(item); }
    void TriggerOnHideButtonClicked() { OnHideButtonClicked.Raise(); }
    void TriggerSetPreview() { OnSetPreview.Raise(); }
    void TriggerSetEditor() { OnSetEditor.Raise(); }
    void TriggerOnSnapshotFramingChanged(bool isFraming) { OnSnapshotFramingChanged.Raise(isFraming); }

private:
    bool _isChatConnected = false;
    bool _backpackWindowCurrentlyLoading = false;
};

} // namespace velmora
