#pragma once

#include "core/game/game_controller.h"
#include "visit/state_interfaces.h"
#include "visit/visit_state.h"

namespace velmora {

class IGameScenesCoordinator;

/// Raises the loading overlay, which it leaves up, and brings in the chooser's scene; once that has started, it moves
/// on to the shop or to the chooser, which is told the gallery to show first.
class ChooseGalleryEntryPointState final : public VisitState, public IChooseGalleryEntryPointState {
public:
    ChooseGalleryEntryPointState(StateServices& services, IGameScenesCoordinator& gameScenesCoordinator,
                                 GameController& owner);

    engine::Task<> Start(engine::CancellationToken token) override;
    void GoToGalleryPreview(std::shared_ptr<velmora::GalleryData> data = nullptr) override;
    void GoToGalleryShopPreview(std::shared_ptr<velmora::GalleryData> data) override;

private:
    engine::Task<> Enter(engine::CancellationToken token) override;
    engine::Task<> GoToGallery(std::shared_ptr<velmora::GalleryData> data, bool shop);

    IGameScenesCoordinator& _gameScenesCoordinator;
};

} // namespace velmora
