#pragma once

#include "engine/async/task.h"
#include "engine/inject/container.h"
#include "gl/headless_gl.h"
#include "model/gallery_backend_repository.h"
#include "model/gallery_storage_service.h"
#include "room/gallery_controller.h"
#include "support/demo_folder.h"
#include "support/fuzz_runtime.h"
#include "support/test_backend.h"

#include <string>

namespace velmora::fuzz {

/// The start-up and gallery scenes as they ship, without the visit that would drive them, signed in as "mika" to the
/// sandbox backend with the demo's data on loopback. Needs `StartEngine` first.
class ShippedRoom final : public engine::Object {
public:
    ShippedRoom();

    IGalleryController& Controller() const { return _container->Resolve<IGalleryController>(); }
    IGalleryBackendRepository& Repository() const { return _container->Resolve<IGalleryBackendRepository>(); }
    IGalleryStorageService& Storage() const { return _container->Resolve<IGalleryStorageService>(); }
    test::TestBackend& Backend() { return _backend; }
    /// Of mika's gallery in the demo.
    const std::string& GalleryId() const { return _galleryId; }

    /// Loads the gallery with the local record of its id into the room and waits for the end of the load. A load that
    /// refuses the gallery before it starts rethrows that.
    void Load(GalleryInstanceApiDtoPtr gallery);

    template <class T>
    static T Await(engine::Task<T> task, const char* what) {
        StepUntil([&] { return task.IsFinished(); }, what);
        return task.Result();
    }

private:
    sandbox::HeadlessGl _gl{640, 360};
    test::TestBackend _backend{test::DemoFolder()};
    engine::Ref<engine::Container> _container;
    std::string _galleryId;
    bool _hasEnded = false;
};

} // namespace velmora::fuzz
