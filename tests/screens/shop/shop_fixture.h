#pragma once

#include "engine/image/codecs.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scenes.h"
#include "model/gallery_data.h"
#include "support/visit_test.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/widgets/faded_spiner.h"

#include <fstream>

namespace velmora {

/// Galleries on offer, and the screens of the shop with nothing that drives them: the test stands in for the states.
class ShopFixture : public VisitTest {
protected:
    template <class T>
    static T& Resolve(const char* scene) {
        return engine::SceneContext::Of(scene).GetContainer().Resolve<T>();
    }

    /// Loads the scene of the shop's list beside the start-up scene, with no gallery shown.
    void StartShop() {
        SignIn(Backend(), "mika");
        WaitForEvent("Initial");
        Await(engine::LoadSceneAsync("Shop", engine::LoadSceneMode::Additive)->Completion);
        Await(Resolve<IFadedSpinerController>("Shop").Hide(0, {}));
    }

    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsFinished(); }, "the task");
        return task.Result();
    }

    static GalleryDataPtr Gallery(const std::string& id, const std::string& name) {
        auto gallery = std::make_shared<GalleryData>();
        gallery->Id = id;
        gallery->Name = name;
        return gallery;
    }

    /// Stores `picture` as the gallery's snapshot.
    void WriteSnapshot(const std::string& galleryId, const engine::Picture& picture) {
        const std::vector<uint8_t> png = engine::EncodePng(picture);
        std::ofstream(DataFolder.Path() / ("GallerySnapshot_" + galleryId + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    /// What is on the screen now, cut to `area`.
    engine::Picture Capture(engine::PixelRect area) {
        const std::vector<uint8_t> pixels = Pixels();
        engine::Picture screen(Phone().CurrentScreen().Width, Phone().CurrentScreen().Height);
        std::copy(pixels.begin(), pixels.end(), screen.Data());
        return screen.Cropped(area);
    }
};

} // namespace velmora
