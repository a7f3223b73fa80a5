/*
 * Starts the module against a demo backend, signs mika in and loads the Backpack scene, so that
 * derived tests can drive its screens directly. `SetUp` has to run before `Resolve` is used, which
 * looks in that scene's container. `Await` steps frames until a task is done and hands back its
 * result.
 */
#pragma once

#include "data/backpack/backpack_storage.h"
#include "data/backpack/backpack_subtypes_asset_provider.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scenes.h"
#include "model/backend_backpack_items.h"
#include "support/demo_folder.h"
#include "support/module_test.h"
#include "support/test_backend.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/widgets/faded_spiner.h"

namespace velmora {

/// The started module with the backpack's screens but no gallery: the test stands in for the state that drives them.
class BackpackFixture : public ModuleTest {
protected:
    void SetUp() override {
        // The order matters: signing in comes before the wait for Initial, and the spinner and the
        // provider can be resolved only once the scene is loaded.
        SignIn(Backend, "mika");
        WaitForEvent("Initial");
        Await(engine::LoadSceneAsync("Backpack", engine::LoadSceneMode::Additive)->Completion);
        Await(Resolve<IFadedSpinerController>().Hide(0, {}));
        Resolve<IBackpackSubtypesAssetProvider>().Init();
    }

    template <class T>
    static T& Resolve() {
        return engine::SceneContext::Of("Backpack").GetContainer().Resolve<T>();
    }

    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsFinished(); }, "the task");
        return task.Result();
    }

    /// `picture` is one of the demo's, or none.
    std::shared_ptr<UserSneakerData> Sneaker(const std::string& id, const std::string& picture = {}) const {
        auto sneaker = std::make_shared<UserSneakerData>();
        sneaker->Values.Id = id;
        sneaker->Values.Title = "Arvo Court";
        // The description carries the id because the title is the same for all sneakers; tests
        // tell cells apart by it.
        sneaker->Values.TitleDescription = id;
        if (!picture.empty())
            sneaker->SneakerValues.Stats.SneakerImageUrl = Backend.PictureUrl(picture);
        return sneaker;
    }

    test::TestBackend Backend{test::DemoFolder()};
};

} // namespace velmora
