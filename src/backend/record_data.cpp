/*
 * Fetches one record and shares it: callers wait for a request under way instead of sending their
 * own, and a stored record is dropped once the account has changed.
 */
#include "backend/record_data.h"

#include "backend/rest_service.h"
#include "engine/log/log.h"

namespace velmora {

template <class Dto>
engine::Task<std::shared_ptr<Dto>> RecordData<Dto>::GetDto() {
    co_await WaitForToken();
    for (;;) {
        const uint64_t account = RestService::AccountChanges();
        if (_dtoAccount != account) {
            _dto = nullptr;
            _dtoAccount = account;
        }
        if (!_isRequestingData) {
            if (!_dto)
                co_return co_await Request(account);
            co_return _dto;
        }
        co_await engine::WaitUntil([this] { return !_isRequestingData; });
        // A reply for an earlier account is not handed out here: the loop starts over for the
        // current one. After a failed request the waiting callers get null, and the next call
        // sends again.
        if (_requestAccount == RestService::AccountChanges())
            co_return _dto;
    }
}

template <class Dto>
engine::Task<std::shared_ptr<Dto>> RecordData<Dto>::Request(uint64_t account) {
    _isRequestingData = true;
    _requestAccount = account;
    std::shared_ptr<Dto> reply;
    try {
        reply = co_await Send<Dto>();
    } catch (...) {
        engine::LogCurrentException();
    }
    _isRequestingData = false;
    if (account == RestService::AccountChanges())
        _dto = reply;
    co_return reply;
}

template class RecordData<GalleryInstancesApiDto>;
template class RecordData<PlayerDto>;

} // namespace velmora
