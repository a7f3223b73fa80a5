#include "backend/backpack_sneakers_data.h"
#include "engine/canvas/text.h"
#include "engine/text/format.h"

namespace velmora {

/// Shows how many of the player's sneakers have been loaded so far. For authored views; no code refers to it.
class SneakersCountText final : public engine::Component {
public:
    void Describe(engine::Fields& f) override {
        f("_text", _text).Required("_backpackSneakersData", _backpackSneakersData);
    }

private:
    void OnUpdate() override {
        const int count = _backpackSneakersData->LoadedSneakersCount();
        if (std::exchange(_shownCount, count) != count)
            _text->SetText(engine::GroupedText(count));
    }

    engine::Ref<engine::Text> _text;
    std::shared_ptr<BackpackSneakersData> _backpackSneakersData;
    int _shownCount = -1;
};

VELMORA_COMPONENT(SneakersCountText);

} // namespace velmora
