#pragma once

#include "engine/base/event.h"
#include "model/backpack_data.h"
#include "pictures/sprite_sequence.h"
#include "screens/backpack/loader.h"
#include "ui/layout/ui_actor.h"

#include <optional>
#include <string>

namespace velmora {

namespace engine {
class Button;
class Text;
} // namespace engine

class IBackpackStorage;
class ImageActor;
class ISettingsService;

/// Shows one stack of the backpack. Take it from `IBackpackWindowActorsFactory`, and give it back there.
class IBackpackWindowItemActor : public virtual IUIActor {
public:
    engine::Event<BackpackItemData> ItemSelectedEvent;
    engine::Event<> TryAgainEvent;
    /// Whether a stack of several shows their number. It counts from the next `SetData`.
    bool ShowCounter = false;

    /// Throws for a cell that has never been filled.
    virtual const BackpackItemData& Data() const = 0;
    virtual const std::string& Description() const = 0;
    virtual void SetDescription(std::string description) = 0;
    virtual const SpriteSequencePtr& Icon() const = 0;
    virtual void SetIcon(SpriteSequencePtr icon) = 0;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual int FreeCount() const = 0;

    virtual void ShowItemsLoader(float spinnerSpeed) = 0;
    virtual void HideItemsLoader() = 0;
    virtual void ShowTryAgain() = 0;
    virtual void HideTryAgain() = 0;

    /// Shows the placeholder until `UpdateIcon` has loaded the picture. `setScale` is for a cell that is shown large.
    virtual void SetData(BackpackItemData data, const ISettingsService& settingsService, bool setScale) = 0;
    /// Starts to load the picture, which the cell then holds in the cache until `ReleaseIcon` or its next data.
    virtual void UpdateIcon(IBackpackStorage& backpackStorage, float loaderSpeed, engine::CancellationToken token) = 0;
    /// Lets go of the picture; one that is still on its way is let go when it arrives.
    virtual void ReleaseIcon() = 0;
};

/// The cell of a catalogue item. Its face is authored at one size and scaled to the cell's width.
class BackpackWindowItemActor : public BaseUIActor, public virtual IBackpackWindowItemActor {
public:
    const BackpackItemData& Data() const final { return _itemData.value(); }
    const std::string& Description() const final;
    void SetDescription(std::string description) final;
    const SpriteSequencePtr& Icon() const final;
    void SetIcon(SpriteSequencePtr icon) final;
    const std::string& Id() const final { return _id; }
    void SetId(std::string id) final { _id = std::move(id); }
    const std::string& Title() const final;
    void SetTitle(std::string title) final;
    int FreeCount() const final { return TotalCount(); }
    int TotalCount() const { return _itemData ? _itemData->Count() : 0; }

    void ShowItemsLoader(float spinnerSpeed) final { _loader.Show(spinnerSpeed); }
    void HideItemsLoader() final { _loader.Hide(); }
    void ShowTryAgain() final { _tryAgainHolder->SetActive(true); }
    void HideTryAgain() final { _tryAgainHolder->SetActive(false); }

    void SetData(BackpackItemData data, const ISettingsService& settingsService, bool setScale) override;
    void UpdateIcon(IBackpackStorage& backpackStorage, float loaderSpeed, engine::CancellationToken token) final;
    void ReleaseIcon() final;

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() final;
    void OnEnable() final { OnRectChanged(); }
    void OnRectChanged() final;
    void OnItemSelected();

    virtual std::string IconUrl() const;
    engine::Task<> LoadIconAsync(engine::Ref<IBackpackStorage> storage, engine::CancellationToken token);

    engine::Ref<engine::RectTransform> _face;
    engine::Ref<engine::Text> _title, _description, _tierText, _counterTitle, _tryAgainTitle, _tryAgainButtonTitle;
    engine::Ref<ImageActor> _iconActor;
    engine::Ref<engine::Button> _itemSelectButton, _tryAgainButton;
    engine::Ref<engine::SceneObject> _multipliesBack, _counterPin, _tryAgainHolder;
    Loader _loader;

    std::optional<BackpackItemData> _itemData;
    std::string _id;
    engine::CancellationSource _iconCancellationTokenSource;
    /// The picture that this cell holds in the cache, and where it came from.
    SpriteSequencePtr _heldIcon;
    engine::Ref<IBackpackStorage> _iconStorage;
};

} // namespace velmora
