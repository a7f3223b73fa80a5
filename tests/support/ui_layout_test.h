/*
 * Sets up the layout and a container by hand, so that popup tests can resolve their services
 * without starting the whole game. Members are built first, the constructor then binds them, and
 * TearDown releases the container ahead of the base fixture's own cleanup.
 */
#pragma once

#include "core/assets/asset_loader.h"
#include "core/commands/create_controller_command.h"
#include "core/commands/get_actor_command.h"
#include "core/commands/instantiate_actor_command.h"
#include "engine/inject/binder.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"
#include "ui/layout/blur_actor.h"
#include "ui/layout/fader_actor.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/screen/screen_service.h"

namespace velmora {

/// The UI layout and a container with what every popup needs, without the rest of the module.
class UILayoutTest : public EngineTest {
protected:
    UILayoutTest() {
        Container->Bind<IAssetLoader>().To<AssetCatalogLoader>();
        Container->Bind<ICreateControllerCommand>().To<CreateControllerCommand>();
        Container->Bind<IGetActorCommand>().To<GetActorCommand>();
        Container->Bind<IInstantiateActorCommand>().To<InstantiateActorCommand>();
        Container->Bind<IScreenService>().To<ScreenService>();
        Container->Bind<IUILayoutActor>().FromInstance(Layout);
        Container->Bind<IFaderActor>().FromInstance(engine::Instantiate<FaderActor>("views/layout/fader"));
        Container->Bind<IBlurActor>().FromInstance(engine::Instantiate<BlurActor>("views/layout/blur"));
    }

    // The order matters: what the container holds is let go before the engine fixture is torn
    // down.
    void TearDown() override {
        Container.reset();
        EngineTest::TearDown();
    }

    // Declared before the container, so it is also destroyed after it.
    engine::Ref<UILayoutActor> Layout = engine::Instantiate<UILayoutActor>("views/layout/ui_layout");
    std::unique_ptr<engine::Container> Container = std::make_unique<engine::Container>();
};

} // namespace velmora
