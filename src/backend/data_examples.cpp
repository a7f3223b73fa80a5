// Components that a developer can put into a scene to see in the log what the data assets read.

#include "backend/backpack_sneakers_data.h"
#include "backend/record_data.h"
#include "engine/base/global.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"

namespace velmora {

// Starts the derived class's `Run` when the component starts and lets go of its task, so an
// example reports through the log rather than to a caller.
template <class Data>
class DataExample : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f.Required("_data", _data); }

protected:
    virtual engine::Task<> Run() = 0;

    std::shared_ptr<Data> _data;

private:
    void OnStart() override { Run().Forget(); }
};

/// The right and left arrow keys turn the pages.
class BackpackSneakersData_Example final : public DataExample<BackpackSneakersData> {
    engine::Task<> Run() override {
        engine::LogInfo("[BACKPACK SNEAKERS API TEST]: Start");
        return _turning = LogAfter(_data->SetPage(0));
    }

    void OnUpdate() override {
        const engine::Input& input = engine::Global<engine::Input>();
        // Page turns must not overlap, so a key pressed while one is under way is dropped, not
        // queued.
        if (!_turning.IsFinished())
            return;
        if (input.WasPressed(engine::Key::Right))
            _turning = LogAfter(_data->NextPage());
        else if (input.WasPressed(engine::Key::Left))
            _turning = LogAfter(_data->PreviousPage());
    }

    // Owns the turn until it has ended and logs its exception here, so `_turning` still finishes
    // and the next key press works. A turn that answers false logs nothing: Left on page 0 asks
    // for page -1, which does not exist.
    engine::Task<> LogAfter(engine::Task<bool> turn) {
        try {
            if (co_await turn)
                _data->LogSneakers();
        } catch (...) {
            engine::LogCurrentException();
        }
    }

    engine::Task<> _turning;
};

class GalleryInstancesData_Example final : public DataExample<GalleryInstancesData> {
    engine::Task<> Run() override {
        engine::LogInfo("[GALLERY INSTANCES TEST]: Start");
        const auto dto = co_await _data->GetDto();
        if (!dto)
            co_return;
        // The list can be empty or begin with a null entry, and the id is read in neither case.
        if (!dto->Instances.empty() && dto->Instances.front())
            engine::LogInfo("Id: {}", dto->Instances.front()->Id);
        engine::LogInfo("Metadata: {}", engine::WriteJson(dto->Metadata));
    }
};

class PlayerData_Example final : public DataExample<PlayerData> {
    engine::Task<> Run() override {
        // A null record, such as after a failed request, logs nothing.
        if (const auto player = co_await _data->GetDto())
            engine::LogInfo("Velmoras: {}, gold: {}", player->VelmorasTotal, player->GoldVelmorasTotal);
    }
};

VELMORA_COMPONENT(BackpackSneakersData_Example);
VELMORA_COMPONENT(GalleryInstancesData_Example);
VELMORA_COMPONENT(PlayerData_Example);

} // namespace velmora
