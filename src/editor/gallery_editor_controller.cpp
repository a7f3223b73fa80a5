/*
 * Turns gestures into edits of the room's objects and commits them together once nothing overlaps.
 * A gesture that begins picks an object, whose kind selects the context that handles it; StartEdit
 * files an undo operation, TargetMoved passes on the finger's movement, and EndEditStep closes the
 * step. HighlightIntersections checks the pending objects, collects the overlapping ones in
 * _intersectionsPool and frames them. When a step ends with an empty pool, Complete reports the
 * changes and forgets their undo operations; otherwise the cycle stays open for another step.
 */
#include "editor/gallery_editor_controller.h"

#include "analytics/flutter_events_service.h"
#include "bridge/haptic_service.h"
#include "core/commands/get_actor_command.h"
#include "core/gestures/gesture_hub.h"
#include "core/settings/settings_service.h"
#include "editor/contexts/avatar_contexts.h"
#include "editor/contexts/graffiti_context.h"
#include "editor/contexts/item_editing_context.h"
#include "editor/contexts/niche_context.h"
#include "editor/edge_scrolling.h"
#include "editor/highlighting/gizmos_actor.h"
#include "editor/highlighting/highlight_controller.h"
#include "editor/highlighting/slot_highlight_controller.h"
#include "model/backpack_item.h"
#include "model/gallery_backend_repository.h"
#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"
#include "room/gallery_scene_controller.h"

#include <algorithm>

namespace velmora {
namespace {

using engine::GestureRecognizerState;

void RecalculateWorldBounds(const auto& objects) {
    for (const auto& object : objects)
        if (object)
            object->RecalculateWorldBounds();
}

} // namespace

GalleryEditorController::GalleryEditorController(
    IGetActorCommand& getActorCommand, IGalleryEditorHighlightController& editorHighlightController,
    IGalleryCameraController& cameraController, IVelmoraGestureRecognizer& gestureRecognizer,
    IHapticService& hapticService, ISettingsService& settingsService, const AnimatorConfig& animatorConfig,
    IGalleryEditorSlotHighlightController& slotHighlightController, IGallerySceneController& sceneController,
    IGalleryController& galleryController, IGalleryBackendRepository& backendRepository,
    IFlutterEventsService& flutterEventsService, const GalleryConfig& galleryConfig, IDtoRepository& dtoRepository,
    ISpriteCache& spriteCache)
    : _editorHighlightController(editorHighlightController), _cameraController(cameraController),
      _gestureRecognizer(gestureRecognizer), _hapticService(hapticService), _settingsService(settingsService),
      _slotHighlightController(slotHighlightController), _galleryController(galleryController),
      _backendRepository(backendRepository), _flutterEventsService(flutterEventsService), _galleryConfig(galleryConfig),
      _dtoRepository(dtoRepository), _spriteCache(spriteCache), _gallery(galleryController.Gallery()),
      _editorGizmosActor(getActorCommand.Execute<IGalleryEditorGizmosActor>()),
      _picker(cameraController, *_gallery->LayerFloorNearWall()) {
    sceneController.AddOwnership(this);
    _editorGizmosActor->Init(editorHighlightController);

    const EditingServices services{galleryController, gestureRecognizer, animatorConfig, editorHighlightController};
    // ContextFor takes the first context whose filter matches the kind of an object, so the order
    // of these lines decides wherever two filters overlap.
    AddEditingContext(std::make_unique<ItemEditingContext>(services));
    AddEditingContext(std::make_unique<ItemEditingContextPicture>(services));
    AddEditingContext(std::make_unique<ObjectEditingContextGrid>(services));
    AddEditingContext(std::make_unique<ObjectEditingContextNiche>(services));
    AddEditingContext(std::make_unique<ObjectEditingContextGraffiti>(services));
    AddEditingContext(std::make_unique<ObjectEditingContextNicheDynamic>(services));
    AddEditingContext(std::make_unique<ObjectEditingContextWindow>(services));
    AddEditingContext(std::make_unique<AvatarEditingContext>(services));

    backendRepository.GalleryStartLoadEvent.Add(this, &GalleryEditorController::OnGalleryStartLoad);
    backendRepository.GalleryStartSaveEvent.Add(this, &GalleryEditorController::OnGalleryStartSave);
    backendRepository.ItemFailedEvent.Add(this, &GalleryEditorController::AbandonPlacement);
    galleryController.ItemLoadedEvent.Add(this, &GalleryEditorController::OnItemLoaded);
    galleryController.StyleLoadedEvent.Add(this, &GalleryEditorController::OnStyleLoaded);
    galleryController.GalleryReadyEvent.Add(this, &GalleryEditorController::OnGalleryReady);
    cameraController.CameraMoveEvent.Add(this, &GalleryEditorController::OnCameraMove);
}

void GalleryEditorController::OnDispose() {
    _gestureRecognizer.RemoveListener(this);
    _backendRepository.GalleryStartLoadEvent.RemoveAll(this);
    _backendRepository.GalleryStartSaveEvent.RemoveAll(this);
    _backendRepository.ItemFailedEvent.RemoveAll(this);
    _galleryController.ItemLoadedEvent.RemoveAll(this);
    _galleryController.StyleLoadedEvent.RemoveAll(this);
    _galleryController.GalleryReadyEvent.RemoveAll(this);
    _cameraController.CameraMoveEvent.RemoveAll(this);
    // _activeContext points into _contexts. EndEdit lets go of it before the contexts are disposed
    // of and destroyed.
    EndEdit();
    for (const auto& context : _contexts)
        context->Dispose();
    _contexts.clear();
}

void GalleryEditorController::AddEditingContext(std::unique_ptr<IEditingContext> context) {
    if (context->IsPlaceValidationNeeded())
        context->ValidationNeededEvent.Add(this, &GalleryEditorController::OnValidationNeeded);
    context->AttachGizmoNeededEvent.Add(this, &GalleryEditorController::OnAttachGizmoNeeded);
    _contexts.push_back(std::move(context));
}

IEditingContext* GalleryEditorController::ContextFor(const Target& target) const {
    if (target)
        for (const auto& context : _contexts)
            if (HasAny(context->ContextTargetTypeFilter(), target->EditableType()))
                return context.get();
    return nullptr;
}

engine::Ref<IEditableTarget> GalleryEditorController::EditableTarget() const {
    return _activeContext ? _activeContext->EditableTarget() : nullptr;
}

void GalleryEditorController::EnableEditing() {
    // A repeated call ends here, so the listener is not added a second time.
    if (std::exchange(_isEditorModeEnabled, true))
        return;
    RecalculateWorldBounds(_gallery->Objects());
    RecalculateWorldBounds(_gallery->Niches());
    RecalculateWorldBounds(_gallery->Graffities());
    RecalculateWorldBounds(_gallery->FloorItems());
    RecalculateWorldBounds(_gallery->Items());
    _gestureRecognizer.AddListener(this);
}

void GalleryEditorController::DisableEditing() {
    if (!_isEditorModeEnabled)
        return;
    // The running step is wound up before the revert, so that the undo operations have the last
    // word on where the objects stand.
    SwitchOff();
    _undoBulkExecutor.Undo();
}

void GalleryEditorController::SwitchOff() {
    if (_activeContext) {
        // Animations go first: an item that is still gliding would end its step only on arrival,
        // after the editor has let go of the context.
        _activeContext->RemoveAllAnimations();
        _activeContext->EndEditStep();
    }
    EndEdit();
    _gestureRecognizer.RemoveListener(this);
    _isEditorModeEnabled = _isEditOrHasCollisions = _hasCollisions = _isDragObject = false;
    _creationItemData = nullptr;
    _editableSlot = nullptr;
    ++_session;
    _overlapLocator.ForgetNearest();
    _overlapLocator.Withdraw();
}

void GalleryEditorController::OnGalleryStartLoad() {
    if (_isEditorModeEnabled)
        SwitchOff();
    // A revert would bring the removed objects back, into the room of the next gallery.
    _undoBulkExecutor.Reset();
    // Done even when editing is off, so that no context holds on to an object of the gallery that
    // is being replaced.
    for (const auto& context : _contexts)
        context->Clear();
}

void GalleryEditorController::OnGalleryStartSave() {
    _undoBulkExecutor.Undo();
    ClearIntersections(true);
}

void GalleryEditorController::OnCameraMove() {
    if (!_isEditorModeEnabled)
        return;
    // The camera glides after the frame's gestures: the object in hand would trail the finger by that much.
    if (_mode == GestureMode::Move && EditableTarget() && FollowFinger())
        _activeContext->Update();
    // Which overlapping objects lie in view depends on the camera, so a check is requested even
    // with nothing in hand.
    _overlapLocator.RequestCheck();
}

// A request from an inactive context is ignored while another one is active. The checks of the
// running step go through the pending objects of the other contexts too.
void GalleryEditorController::OnValidationNeeded(IEditingContext& context) {
    if (&context == _activeContext) {
        context.EditableTarget()->RecalculateWorldBounds();
        HighlightIntersections(true);
    } else if (!_activeContext && _hasCollisions) {
        // A step that ended after its glide: what is pending was framed before the item took its place.
        FramePendingObjects();
    }
}

void GalleryEditorController::OnAttachGizmoNeeded() {
    if (const Target target = EditableTarget()) {
        target->RecalculateWorldBounds();
        _editorGizmosActor->ReattachTo(*_activeContext);
        // Not every context asks for a validation next.
        _editorGizmosActor->UpdateHighlight();
    }
}

void GalleryEditorController::JumpToOverlappingObjects() {
    if (const Target nearest = _overlapLocator.Nearest())
        _cameraController.MoveToGalleryPoint(nearest->OuterBound().Center.x,
                                             _settingsService.CommonAnimation().NormalDuration);
}

GestureListenerPriority GalleryEditorController::LockFilter() const {
    using enum GestureListenerPriority;
    // While an object is dragged the filter covers the camera as well. During a wait for a slot,
    // or between steps with collisions, the camera is left out of it, so that the room can still
    // be looked over.
    return _isDragObject ? All : All & ~CameraMovement;
}

bool GalleryEditorController::GestureStateChanged(GestureMode mode, GestureRecognizerState state) {
    using enum GestureMode;
    if (!_isEditorModeEnabled)
        return false;
    if (mode == SwipeDown || mode == SwipeUp)
        return true;
    if (mode != Move && mode != Rotate && mode != Scale && mode != Tap)
        return false;

    // An end is passed on whatever _mode says, because a tap has to get through both in Idle and
    // during the wait for a slot.
    if (state == GestureRecognizerState::Ended)
        return OnGestureEnded(mode);
    if (state == GestureRecognizerState::Executing && mode == _mode) {
        TargetMoved();
        return true;
    }
    // A gesture starts a step only from Idle. If a Scale begins while a Move is running, this
    // answers false and the Move goes on undisturbed.
    return state == GestureRecognizerState::Began && _mode == Idle && OnGestureBegan(mode);
}

bool GalleryEditorController::OnGestureBegan(GestureMode mode) {
    const auto pick = _picker.PickObject(_gestureRecognizer.Focus(), _undoBulkExecutor);
    if (!pick)
        return false;
    // The flag, which LockFilter reads, and the world focus are both set before StartEdit, which
    // takes the lock and starts the context.
    _isDragObject = true;
    _gestureRecognizer.SetWorldFocus(pick->Point);
    _pickedAt = pick->Point;
    return StartEdit(pick->Item, mode) && _gestureRecognizer.Lock(this);
}

// If the finger's ray does not meet the layer in front of the camera, the world focus keeps its
// last value and the answer is false.
bool GalleryEditorController::FollowFinger() {
    const auto point = _picker.PointOnLayer(_gestureRecognizer.Focus());
    if (point)
        _gestureRecognizer.SetWorldFocus(*point);
    return point.has_value();
}

void GalleryEditorController::TargetMoved() {
    if (!FollowFinger() || !EditableTarget())
        return;
    _activeContext->Update();
    if (!_isEditableObjectRemoving) {
        const float x = _cameraController.ScreenToViewportPoint(_gestureRecognizer.Focus()).x;
        // The finger is a single point, so it serves as both ends of the span. Scrolling is
        // skipped while the object is being removed.
        ScrollAtScreenEdges(_cameraController, x, x);
    }
}

bool GalleryEditorController::OnGestureEnded(GestureMode mode) {
    if (_isEditableObjectRemoving) {
        // The step is left open here, and only the wait for the drop is recorded. EndEditStep and
        // EndEdit clear both flags.
        _isDropAwaited = true;
    } else if (const Target target = EditableTarget()) {
        // The release may come at a point that was not reported as a movement. One more update
        // lets the item choose its slot there, before DropTarget asks for it.
        if (mode == GestureMode::Move && _mode == mode && target.As<IGalleryItemForSlot>())
            TargetMoved();
        DropTarget();
    } else if (mode == GestureMode::Tap) {
        return OnTap();
    } else if (_mode != GestureMode::Tap) {
        // Not reached during the wait for a slot, whose mode is Tap: a pinch or drag that ends in
        // that time leaves the wait alone.
        EndEditStep();
    }
    return false;
}

bool GalleryEditorController::OnTap() {
    if (_mode == GestureMode::Tap)
        return OnTapWhileWaitingForSlot();
    if (_mode != GestureMode::Idle) {
        EndEditStep();
    } else if (const Slot slot = _picker.GetGestureSlot(_gestureRecognizer.Focus()); slot && !_isEditOrHasCollisions) {
        // The slot and the tapped point are remembered for the item that may be chosen in answer
        // to the event. With a cycle open, a tap on a slot does nothing.
        _editableSlot = slot;
        // If the tap does not meet the layer, the middle of the view stands in for it.
        _editableSlotPosition =
            _picker.PointOnLayer(_gestureRecognizer.Focus()).value_or(_picker.RaycastHalfViewport());
        SelectItemEvent.Raise(slot->Mask());
    }
    return false;
}

bool GalleryEditorController::OnTapWhileWaitingForSlot() {
    Slot slot = _picker.GetGestureSlot(_gestureRecognizer.Focus());
    // An item can reach out of its slot, so a tap that misses the slot's own collider may still
    // mean the slot of the item it hit.
    if (!slot)
        slot = _picker.GetSlotOfItemAt(_gestureRecognizer.Focus());
    FollowFinger();

    if (_creationItemData) {
        // The slot's mask has to contain the whole type of the item. If it does not, or no slot
        // was hit, the suitable slots are shown again and the item goes on waiting.
        const bool fits = slot && HasAll(slot->Mask(), _creationItemData->Type());
        if (fits)
            CreateWaitingItem(slot, _gestureRecognizer.WorldFocus());
        else
            _slotHighlightController.Show(_creationItemData->Type());
        return fits;
    }
    if (!slot)
        return false;
    // Comes before the slot is stored, since with an active context EndEditStep sets _editableSlot
    // to null.
    EndEditStep();
    _editableSlot = slot;
    _editableSlotPosition = _gestureRecognizer.WorldFocus();
    SelectItemEvent.Raise(slot->Mask());
    return true;
}

// The mode Idle starts a step without a gesture: the object is set up and gets its undo operation,
// but no start event is raised, no gizmo is attached and the context's Start is not called.
// Answers false, with nothing changed, for a target that is not editable or has no context.
bool GalleryEditorController::StartEdit(const Target& target, GestureMode mode) {
    IEditingContext* const context = ContextFor(target);
    if (!context || !target->IsEditable())
        return false;
    _overlapLocator.Withdraw();
    if (!_isEditOrHasCollisions) {
        // Only for the first step of a cycle. EndEdit also resets the mode and the active context,
        // so it has to run before both are assigned below.
        EndEdit();
        _isEditOrHasCollisions = true;
        if (mode != GestureMode::Idle)
            StartItemEditingEvent.Raise(context->CanRemoveToBackpack());
    }

    _mode = mode;
    // EditableTarget asks the active context, so the context receives its target before it becomes
    // the active one.
    context->Setup(target);
    _activeContext = context;
    context->AnimateObjectDrag();
    _hapticService.GrabObject();
    // An object touched again within a cycle keeps its pending operation instead of getting a
    // second one. A new operation is made before Start, ahead of the changes of this gesture.
    if (const UndoOperationPtr pending = TryGetOperation(target))
        _undoBulkExecutor.UpdateOperation(*pending);
    else
        _undoBulkExecutor.Add(context->GetUndoOperationPlacing(target));

    if (mode != GestureMode::Idle) {
        _flutterEventsService.CustomizeGalleryItemInGallerySelected(target->Id(), target->TemplateId());
        // Before the target takes its place in front: clearing puts whatever was framed back on its own layer.
        ClearIntersections(true);
        target->RecalculateWorldBounds();
        _editorGizmosActor->AttachTo(*context);
        // Start may use up sorting orders; the value it returns is where the next step goes on
        // counting.
        _sortingOrder = context->Start(mode, _sortingOrder);
        HighlightIntersections(true);
    }
    _gestureRecognizer.Lock(this);
    return true;
}

// Opens a cycle with no object in hand: after EndEdit there is no active context, so
// EditableTarget is null until one is set.
void GalleryEditorController::StartEdit(GestureMode mode) {
    EndEdit();
    _isEditOrHasCollisions = true;
    _mode = mode;
    _gestureRecognizer.Lock(this);
    StartItemEditingEvent.Raise(true);
}

void GalleryEditorController::EndEdit() {
    ClearIntersections(true);
    if (_editorGizmosActor)
        _editorGizmosActor->Hide();
    _isEditableObjectRemoving = _isDropAwaited = false;
    _mode = GestureMode::Idle;
    // The context is detached before it is told to end, so a validation that it requests meanwhile
    // is not treated as one for the object in hand.
    if (IEditingContext* const context = std::exchange(_activeContext, nullptr))
        context->EndEdit();
    _gestureRecognizer.Unlock(this);
}

void GalleryEditorController::DropTarget() {
    const auto* itemContext = dynamic_cast<IItemEditingContext*>(_activeContext);
    // The item is handed over to the slot it has snapped to before the step ends, so that the
    // overlap check in EndEditStep comes after the move. Without a slot, the step simply ends.
    if (itemContext && _mode == GestureMode::Move)
        if (const Slot slot = itemContext->GetEditingSlot(itemContext->EditableObject()))
            ItemSlotSelected(itemContext->EditableObject(), slot);
    EndEditStep();
}

// Answers true when the step led to a commit, false when overlaps keep the cycle open or there was
// no active context.
bool GalleryEditorController::EndEditStep() {
    const Target target = EditableTarget();
    if (target)
        _flutterEventsService.CustomizeGalleryItemInGallerySelectedEnd(target->Id(), target->TemplateId());
    if (_activeContext)
        _activeContext->EndEditStep();
    _mode = GestureMode::Idle;
    _editorGizmosActor->Hide();
    if (!_activeContext)
        return false;

    _editableSlot = nullptr;
    _isDragObject = false;
    // The counter grows as objects are brought to the front. Once it reaches the maximum, the
    // items are numbered afresh from the minimum, and counting goes on from the returned value.
    if (_sortingOrder >= _galleryConfig.SortingOrderMax) {
        GalleryItemList items = _galleryController.GetAllGalleryItems();
        _sortingOrder = GalleryUtility::SetupSortingOrders(items, _galleryConfig.SortingOrderMin);
    }

    if (!HighlightIntersections(false)) {
        if (target)
            BringToFront(target);
        Complete();
        return true;
    }
    _gestureRecognizer.Lock(this);
    // The context is let go without its EndEdit, and the undo operations stay pending. As
    // _isEditOrHasCollisions remains set, the next StartEdit continues this cycle instead of
    // opening a new one.
    _activeContext = nullptr;
    _hasCollisions = true;
    _isEditableObjectRemoving = _isDropAwaited = false;
    StartItemEditingEvent.Raise(true);
    return false;
}

void GalleryEditorController::BringToFront(const Target& target) {
    target->SetupSortingLayer(engine::EnumName(target->SortingLayer()), nullptr);
    const auto item = target.As<IGalleryItemForSlot>();
    // A picture in a slot takes its order from the container, so with a frame at 40 it gets 39 and
    // the counter is left alone. Other objects take the counter's value and move it on.
    if (target->EditableType() == EditableTargetType::ItemPicture && item->Slot())
        target->SetupSortingOrder(item->Slot()->Container()->SortingOrder() - 1); // Just under its frame.
    else
        _sortingOrder = target->SetupSortingOrder(_sortingOrder);
}

void GalleryEditorController::Complete() {
    // The loop runs over a copy, so a handler that changes the pending operations cannot disturb
    // it. An object without a context is reported as having left the room, like a destroyed one.
    for (const UndoOperationPtr& operation : std::vector(_undoBulkExecutor.Operations()))
        EditableTargetChangedEvent.Raise(operation->Object(),
                                         operation->IsDestroy() || !ContextFor(operation->Object()));
    EndEdit();
    _undoBulkExecutor.Reset();
    _hasCollisions = _isEditOrHasCollisions = false;
    // Raised last, when the operations and flags are already reset, so that handlers find the
    // cycle closed and may start another.
    EndItemEditingEvent.Raise();
}

// With highlightActive the object in hand is still being edited: it may be corrected by its
// context and is not framed itself. Without it the step is over, and the object is treated like
// the other pending ones. Answers whether anything overlaps.
bool GalleryEditorController::HighlightIntersections(bool highlightActive) {
    ClearIntersections(!highlightActive);
    if (!_activeContext)
        return false;
    const bool isActiveAtFault = CheckPendingObjects(highlightActive);
    _overlapLocator.RequestCheck();

    // Read before the object in hand is taken out of the pool. If a shelf is dragged over a
    // window, both are listed and the answer is true, though only the window remains to be framed.
    const bool intersects = !_intersectionsPool.empty();
    if (!intersects)
        _overlapLocator.ForgetNearest();
    if (highlightActive) {
        _editorGizmosActor->UpdateHighlight();
        _activeContext->RemoveTargetFromList(EditableTarget(), _intersectionsPool);
    } else if (!isActiveAtFault && !_isEditableObjectRemoving) {
        // The object may settle with its animation even if other pending objects still overlap;
        // what counts is that it is not at fault itself.
        _activeContext->AnimateObjectPlacement();
    }
    FrameIntersections(highlightActive ? EditableTarget() : nullptr);
    return intersects;
}

void GalleryEditorController::FramePendingObjects() {
    ClearIntersections(true);
    CheckPendingObjects(false);
    _overlapLocator.RequestCheck();
    FrameIntersections(nullptr);
}

bool GalleryEditorController::CheckPendingObjects(bool highlightActive) {
    const Target active = EditableTarget();
    const Target excluded = highlightActive ? active : nullptr;
    bool isActiveAtFault = false;
    for (const UndoOperationPtr& operation : _undoBulkExecutor.Operations()) {
        const Target object = operation->Object();
        IEditingContext* const context = ContextFor(object);
        // Objects that are leaving the room, including one held over the backpack, cannot block a
        // commit.
        if (!context || operation->IsDestroy() || (object == active && _isEditableObjectRemoving))
            continue;
        // Validation may move or snap the object, so during a drag it is meant for the one in
        // hand. The others are checked with that one excluded, and it reports its overlaps with
        // them itself.
        const bool isAtFault = object == excluded
                                   ? context->ValidateObjectPlacementNonAlloc(object, _intersectionsPool, excluded)
                                   : context->CheckObjectPlacementNonAlloc(object, _intersectionsPool, excluded);
        isActiveAtFault |= isAtFault && object == active;
    }
    return isActiveAtFault;
}

void GalleryEditorController::FrameIntersections(const Target& excluded) {
    const auto frame = [&](const Target& object) {
        if (IEditingContext* const context = ContextFor(object))
            context->HighlightIntersectionObject(object, excluded);
    };
    for (const Target& object : _intersectionsPool) {
        if (UndoOperationPtr operation = TryGetOperation(object))
            _intersectionsOperationPool.push_back(std::move(operation));
        else
            frame(object);
    }
    // Objects with a pending change are framed after those without, the newest last: operations 7
    // and 3 are framed as 3, then 7.
    std::ranges::sort(_intersectionsOperationPool, {}, &IUndoOperation::Id);
    for (const UndoOperationPtr& operation : _intersectionsOperationPool)
        frame(operation->Object());
    // The vector is a member that the next call appends to, so it has to be left empty.
    _intersectionsOperationPool.clear();
}

void GalleryEditorController::ClearIntersections(bool reset) {
    _editorHighlightController.CompleteObjectHighlighting();
    // Without a reset, the object in hand and the items standing in it keep their present sorting
    // layer, so they do not drop back in the middle of a drag. With one, kept is null and the
    // whole pool is put back.
    const Target kept = reset ? nullptr : EditableTarget();
    for (const Target& object : _intersectionsPool) {
        const auto item = object.As<IGalleryItemForSlot>();
        const bool standsInKept = kept && item && item->Slot() && item->Slot()->Container() == kept;
        if (object && object != kept && !standsInKept)
            object->ResetSortingLayer(kept);
    }
    _intersectionsPool.clear();
}

} // namespace velmora
