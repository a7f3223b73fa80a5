/*
 * Lends frames from one pool under two kinds of ownership. Get also records the frame, and
 * CompleteObjectHighlighting releases all that are recorded; a frame from GetWithoutControl is its
 * holder's to release. Idle frames hang hidden under a root that is kept across scenes and
 * destroyed on dispose.
 */
#include "editor/highlighting/highlight_controller.h"

#include "core/commands/get_actor_command.h"
#include "room/gallery_scene_controller.h"

namespace velmora {
namespace {

/// Above every object of a layer, whose orders run to a little over 32000.
constexpr int kFrameSortingOrder = 40000;

} // namespace

// The root is declared before the pool, so it exists by the time the pool's functions read it.
GalleryEditorHighlightController::GalleryEditorHighlightController(IGetActorCommand& getActorCommand,
                                                                   IGallerySceneController& sceneController)
    : _highlightersRoot(engine::SceneObject::Create("HighlightersRoot")),
      _objectHighlighters(
          [this, &getActorCommand] {
              auto frame = getActorCommand.Execute<IObjectHighlighter>();
              frame->SetParent(&_highlightersRoot->Transform(), false);
              return frame;
          },
          nullptr,
          [this](const engine::Ref<IObjectHighlighter>& frame) {
              // The borrower may have moved the frame under its own object. Moving it back keeps
              // it from being destroyed along with that object.
              frame->Hide();
              frame->SetParent(&_highlightersRoot->Transform(), false);
          }) {
    sceneController.AddOwnership(this);
    _highlightersRoot->KeepAcrossScenes();
}

engine::Ref<IObjectHighlighter> GalleryEditorHighlightController::Get() {
    return _usedObjectHighlighters.emplace_back(_objectHighlighters.Get());
}

void GalleryEditorHighlightController::Release(engine::Ref<IObjectHighlighter> highlighter) {
    // When the scene ends, either may go before the frame's holder does.
    if (highlighter && _highlightersRoot)
        _objectHighlighters.Release(highlighter);
}

// An object with three world bounds, two of them marked, takes two frames. A second call takes two
// more unless CompleteObjectHighlighting runs in between.
void GalleryEditorHighlightController::HighlightObject(const IEditableTarget& object,
                                                       std::string_view sortingLayerName) {
    for (const Bound2Ptr& bound : object.WorldBounds()) {
        if (!bound->HasIntersections)
            continue;
        const auto frame = Get();
        frame->Show(bound->Center(), bound->Size());
        // Show has already chosen the intersection layer, which an empty name leaves in place.
        if (!sortingLayerName.empty())
            frame->SetSortingLayer(sortingLayerName);
        frame->SetSortingOrder(kFrameSortingOrder);
        frame->SetValid(false);
    }
}

void GalleryEditorHighlightController::CompleteObjectHighlighting() {
    for (const auto& frame : _usedObjectHighlighters)
        Release(frame);
    _usedObjectHighlighters.clear();
}

void GalleryEditorHighlightController::OnDispose() {
    _objectHighlighters.Clear();
    // The field is emptied before the root is destroyed, so a later Release sees no root and
    // leaves the pool alone.
    if (const auto root = std::exchange(_highlightersRoot, nullptr))
        root->Destroy();
}

} // namespace velmora
