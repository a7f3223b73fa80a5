#include "backend/record_data.h"

#include "engine/log/log.h"

namespace velmora {

template <class Dto>
engine::Task<std::shared_ptr<Dto>> RecordData<Dto>::GetDto() {
    co_await WaitForToken();
    if (!_dto && !_isRequestingData) {
        _isRequestingData = true;
        try {
            _dto = co_await Send<Dto>();
        } catch (...) {
            engine::LogCurrentException();
        }
        _isRequestingData = false;
    }
    co_await engine::WaitUntil([this] { return !_isRequestingData; });
    co_return _dto;
}

template class RecordData<GalleryInstancesApiDto>;
template class RecordData<PlayerDto>;

} // namespace velmora
