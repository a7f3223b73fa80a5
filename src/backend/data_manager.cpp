/*
 * Waits until the REST client has both its base URL and its token, then hands the same token
 * object to the three data assets, whose loads wait for it.
 */
#include "backend/data_manager.h"

#include "backend/rest_service.h"

namespace velmora {

VELMORA_COMPONENT(DataManager);

void DataManager::DataList::Describe(engine::Fields& f) {
    f.Required("sneakers", Sneakers).Required("instances", Instances).Required("player", Player);
}

void DataManager::Describe(engine::Fields& f) {
    f.Required("_token", _token).Required("_tokenRequiredDataList", _tokenRequiredDataList);
}

engine::Task<> DataManager::HandOverToken() {
    co_await engine::WaitUntil([] { return RestService::IsBaseURLReady() && RestService::IsTokenReady(); });
    _tokenRequiredDataList.Sneakers->FollowToken(_token);
    _tokenRequiredDataList.Instances->FollowToken(_token);
    _tokenRequiredDataList.Player->FollowToken(_token);
}

} // namespace velmora
