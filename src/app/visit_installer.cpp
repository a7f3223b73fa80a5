/*
 * Binds the states of a gallery visit to their interfaces, along with the StateServices class. The
 * seven states are eager, so they exist before the first one is entered, whereas StateServices is
 * left for the container to make when it is needed.
 */
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "visit/editor_state.h"
#include "visit/inventory_state.h"
#include "visit/loading_state.h"
#include "visit/placing_states.h"
#include "visit/preview_state.h"
#include "visit/snapshot_state.h"

namespace velmora {

/// Binds the states of the gallery scene. Making them makes the room's controllers and panels too.
class VisitInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<StateServices>().To<StateServices>();
        // Eager objects are made in the order of their bindings, so moving one of these lines can
        // change which state, and what it depends on, is built first.
        container.Bind<IGalleryEditorBackpackState>().To<GalleryEditorBackpackState>().Eager();
        container.Bind<IGalleryLoadingState>().To<GalleryLoadingState>().Eager();
        container.Bind<IGalleryEditorState>().To<GalleryEditorState>().Eager();
        container.Bind<IGalleryEditorPlacingState>().To<GalleryEditorPlacingState>().Eager();
        container.Bind<IGalleryInventoryState>().To<GalleryInventoryState>().Eager();
        container.Bind<IGallerySnapshotState>().To<GallerySnapshotState>().Eager();
        container.Bind<IGalleryPreviewState>().To<GalleryPreviewState>().Eager();
    }
};

VELMORA_COMPONENT(VisitInstaller);

} // namespace velmora
