#pragma once

#include "backend/backpack_sneakers_data.h"
#include "backend/record_data.h"
#include "engine/scene/component.h"

#include <memory>

namespace velmora {

/// Gives the data assets their token once the REST client has used it.
class DataManager final : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    /// Each is required: an asset that was left out would wait for ever.
    struct DataList {
        std::shared_ptr<BackpackSneakersData> Sneakers;
        std::shared_ptr<GalleryInstancesData> Instances;
        std::shared_ptr<PlayerData> Player;

        void Describe(engine::Fields& f);
    };

    void OnStart() override { HandOverToken().Forget(); }
    engine::Task<> HandOverToken();

    std::shared_ptr<ScriptableString> _token;
    DataList _tokenRequiredDataList;
};

} // namespace velmora
