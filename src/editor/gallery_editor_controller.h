#pragma once

#include "core/ownership/base_controller.h"
#include "editor/contexts/editing_context.h"
#include "editor/editor_picker.h"
#include "editor/gallery_editor.h"
#include "editor/overlap_locator.h"
#include "editor/undo/undo_bulk_executor.h"
#include "model/gallery.h"

namespace velmora {

class IDtoRepository;
class IFlutterEventsService;
class IGalleryBackendRepository;
class IGalleryController;
class IGalleryEditorGizmosActor;
class IGalleryEditorHighlightController;
class IGalleryEditorSlotHighlightController;
class IGallerySceneController;
class IGetActorCommand;
class IHapticService;
class ISettingsService;
class ISpriteCache;
class IVelmoraGestureRecognizer;
struct AnimatorConfig;
struct GalleryConfig;

/// One editor serves every visit. It holds the gesture lock for as long as a cycle is open.
/// What goes to and comes from the backpack is in backpack_placement.cpp.
class GalleryEditorController final : public BaseController,
                                      public IGalleryEditorController,
                                      public IVelmoraGestureRecognizerListener {
public:
    GalleryEditorController(IGetActorCommand& getActorCommand,
                            IGalleryEditorHighlightController& editorHighlightController,
                            IGalleryCameraController& cameraController, IVelmoraGestureRecognizer& gestureRecognizer,
                            IHapticService& hapticService, ISettingsService& settingsService,
                            const AnimatorConfig& animatorConfig,
                            IGalleryEditorSlotHighlightController& slotHighlightController,
                            IGallerySceneController& sceneController, IGalleryController& galleryController,
                            IGalleryBackendRepository& backendRepository, IFlutterEventsService& flutterEventsService,
                            const GalleryConfig& galleryConfig, IDtoRepository& dtoRepository,
                            ISpriteCache& spriteCache);

    engine::Ref<IEditableTarget> EditableTarget() const override;
    GestureMode Mode() const override { return _mode; }
    bool IsEditOrHasCollisions() const override { return _isEditOrHasCollisions; }
    bool HasCollisions() const override { return _hasCollisions; }
    bool IsItemWaitingForSlot() const override { return _mode == GestureMode::Tap && _creationItemData; }
    /// The object's pending change, or null.
    UndoOperationPtr TryGetOperation(const engine::Ref<IEditableTarget>& object) const {
        return _undoBulkExecutor.TryGetOperation(object);
    }

    void EnableEditing() override;
    void DisableEditing() override;
    void RemoveEditingItemToBackpack() override;
    void EditingItemOverBackpackButton(bool isOverButton, engine::Vector3 position) override;
    void PlaceItemFromBackpack(std::shared_ptr<IBackpackItem> backpackItem) override;
    void JumpToOverlappingObjects() override;
    void SelectPlaceForObjectCanceled() override;

    GestureListenerPriority Priority() const override { return GestureListenerPriority::GalleryEditor; }
    /// Between steps the camera can be panned.
    GestureListenerPriority LockFilter() const override;
    bool GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) override;
    void GestureUnlocked() override { EndEdit(); }

private:
    using Target = engine::Ref<IEditableTarget>;
    using Slot = engine::Ref<IGalleryItemSlot>;
    using BackpackItem = std::shared_ptr<IBackpackItem>;

    void OnDispose() override;
    void AddEditingContext(std::unique_ptr<IEditingContext> context);
    /// Null for a kind that cannot be edited.
    IEditingContext* ContextFor(const Target& target) const;
    /// Ends the step and the cycle, but leaves the pending changes to the caller.
    void SwitchOff();

    void OnGalleryStartLoad();
    void OnGalleryStartSave();
    void OnGalleryReady(int sortingOrder) { _sortingOrder = sortingOrder; }
    void OnCameraMove();
    void OnValidationNeeded(IEditingContext& context);
    void OnAttachGizmoNeeded();

    // Gestures; those that answer say whether the event was consumed.
    bool OnGestureBegan(GestureMode mode);
    bool OnGestureEnded(GestureMode mode);
    bool OnTap();
    bool OnTapWhileWaitingForSlot();
    /// Moves the world focus under the finger, unless that points at no part of the layer.
    bool FollowFinger();
    void TargetMoved();

    // The cycle.
    bool StartEdit(const Target& target, GestureMode mode);
    /// Opens a cycle that has no object yet.
    void StartEdit(GestureMode mode);
    /// Lets go of the object and the lock. It neither commits nor reverts.
    void EndEdit();
    /// Puts a lifted item into the slot that it has snapped to, and ends the step.
    void DropTarget();
    /// Answers whether the cycle was committed.
    bool EndEditStep();
    void BringToFront(const Target& target);
    void Complete();

    // Intersections.
    /// Checks every pending object, frames what overlaps, and answers whether anything does. With `highlightActive`
    /// the object in hand is shown by its gizmos instead.
    bool HighlightIntersections(bool highlightActive);
    /// The same while no object is in hand.
    void FramePendingObjects();
    /// Answers whether the object in hand is among those at fault.
    bool CheckPendingObjects(bool highlightActive);
    void FrameIntersections(const Target& excluded);
    void ClearIntersections(bool reset);

    // The backpack.
    engine::Task<> PlaceAsync(BackpackItem item, Slot tappedSlot);
    void PlaceSlotItem(const BackpackItem& item, const Slot& tappedSlot);
    engine::Task<> PlaceStyle(BackpackItem item);
    void CreateWaitingItem(const Slot& slot, engine::Vector3 position);
    void AbandonPlacement();
    void OnItemLoaded(engine::Ref<IGalleryItem> item, GalleryItemApiDtoPtr record);
    void OnStyleLoaded(GalleryItemApiDtoPtr record);
    void SlotItemCreated(const engine::Ref<IGalleryItem>& created, const GalleryItemApiDto& record);
    void ItemSlotSelected(const engine::Ref<IGalleryItemForSlot>& item, const Slot& slot);
    void TargetCreated(const Target& target, bool isCompleteEdit);
    void TargetRemoved(const Target& target);
    void ContainerRemoved(const engine::Ref<IGalleryContainer>& container);
    /// Makes the removal a pending change, in place of `earlier`; what was never committed is simply destroyed.
    void RecordRemoval(const Target& target, UndoOperationPtr earlier);
    void ObjectRemoved(const Target& object);

    IGalleryEditorHighlightController& _editorHighlightController;
    IGalleryCameraController& _cameraController;
    IVelmoraGestureRecognizer& _gestureRecognizer;
    IHapticService& _hapticService;
    ISettingsService& _settingsService;
    IGalleryEditorSlotHighlightController& _slotHighlightController;
    IGalleryController& _galleryController;
    IGalleryBackendRepository& _backendRepository;
    IFlutterEventsService& _flutterEventsService;
    const GalleryConfig& _galleryConfig;
    IDtoRepository& _dtoRepository;
    ISpriteCache& _spriteCache;
    engine::Ref<IGallery> _gallery;
    engine::Ref<IGalleryEditorGizmosActor> _editorGizmosActor;

    std::vector<std::unique_ptr<IEditingContext>> _contexts;
    UndoBulkExecutor _undoBulkExecutor;
    EditorPicker _picker;
    /// What the last pass found to intersect.
    EditableTargetList _intersectionsPool;
    std::vector<UndoOperationPtr> _intersectionsOperationPool;
    OverlapLocator _overlapLocator{_cameraController, _intersectionsPool, OverlappingItemRelationChangeEvent};

    bool _isEditorModeEnabled = false;
    /// Counts the times that editing was switched off, so that a style which arrives late can tell.
    int _session = 0;
    bool _isEditOrHasCollisions = false, _hasCollisions = false;
    GestureMode _mode = GestureMode::Idle;
    IEditingContext* _activeContext = nullptr;
    bool _isDragObject = false;
    /// The object in hand is over the backpack button.
    bool _isEditableObjectRemoving = false;
    /// The finger was lifted there, and the button has yet to report a drop.
    bool _isDropAwaited = false;
    /// Where the finger took hold of the object in hand, in the room.
    engine::Vector3 _pickedAt{};
    int _sortingOrder = 0;

    /// Waits for a tap on a slot.
    BackpackItem _creationItemData;
    /// Was tapped, at that point, to open the backpack.
    Slot _editableSlot;
    engine::Vector3 _editableSlotPosition{};
};

} // namespace velmora
