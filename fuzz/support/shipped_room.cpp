/*
 * Boots edited copies of two authored scenes, signs in through a host message and then loads
 * galleries into the running room. The constructor fetches the container that the accessors
 * resolve from and subscribes to the end-of-load event, which Load awaits through _hasEnded.
 */
#include "support/shipped_room.h"

#include "bridge/flutter_dto.h"
#include "engine/base/platform.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scenes.h"
#include "engine/serial/assets.h"
#include "engine/serial/json.h"
#include "support/demo_folder.h"

namespace velmora::fuzz {

using engine::Json;

ShippedRoom::ShippedRoom() {
    // Returns a reference into the document, so edits made through it end up in the text that is
    // mounted.
    const auto rootOf = [](Json& scene) -> Json& { return scene.Find("objects")->Items().front(); };
    Json bootstrap = engine::AuthoredDocument("scenes/bootstrap");
    *rootOf(bootstrap).Find("components")->Find("BootstrapSceneRoot") =
        Json::Parse(R"({"_sceneContext": "#", "enabled": false})");
    engine::MountAssetFile("scenes/bootstrap.json", bootstrap.Write());
    Json gallery = engine::AuthoredDocument("scenes/gallery");
    std::erase_if(rootOf(gallery).Find("children")->Items(),
                  [](Json& child) { return child.Find("name")->AsText() == "VisitInstaller"; });
    engine::MountAssetFile("scenes/gallery.json", gallery.Write());
    engine::LoadScene("Bootstrap");
    engine::LoadScene("Gallery");
    _container = engine::SceneContext::Of("Gallery").GetContainer();

    // Has to come before the gallery request below, since this message carries the token and the
    // backend's address.
    engine::HostEvents().MessageEvent.Raise(
        engine::WriteJson(FlutterTokenData({_backend.Token("mika"), "mika", _backend.Url()})));
    Repository().GalleryEndLoadEvent.Add(this, [this] { _hasEnded = true; });
    _galleryId = Await(Repository().GetGalleryDtoByUserId("mika", {}), "the demo gallery").Data()->Id;
    // The handler keeps this pointer, so the room must live until the process exits.
    StopAtExit([this] { _backend.Stop(); });
}

void ShippedRoom::Load(GalleryInstanceApiDtoPtr gallery) {
    // Cleared before the load starts: the end may already be raised while LoadGallery is awaited,
    // and clearing it afterwards would leave StepUntil waiting in vain.
    _hasEnded = false;
    const StorageGalleryDataPtr record = Await(Storage().LoadGalleryById(gallery->Id), "the local record");
    Check(record != nullptr, "a gallery has no local record");
    Await(Repository().LoadGallery(gallery, record, "", {}), "the start of the load");
    StepUntil([this] { return _hasEnded; }, "the end of the load");
    Controller().GalleryReady();
}

} // namespace velmora::fuzz
