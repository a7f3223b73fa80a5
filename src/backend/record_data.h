#pragma once

#include "backend/token_required_data.h"
#include "model/wire/gallery_instance_dto.h"
#include "model/wire/player_dto.h"

#include <cstdint>
#include <memory>

namespace velmora {

/// A data asset that holds one record of the signed-in player.
template <class Dto>
class RecordData : public TokenRequiredData {
public:
    /// Asks the backend until it has the record; calls that overlap share one request. Answers null when the reply
    /// was empty or the request failed, which is logged.
    ///
    /// The record is the signed-in player's: once another one signs in it is forgotten, and the next call reads it
    /// again. A reply that was asked for before then goes to its caller only, and a call that waited for it asks anew.
    engine::Task<std::shared_ptr<Dto>> GetDto();

private:
    engine::Task<std::shared_ptr<Dto>> Request(uint64_t account);

    std::shared_ptr<Dto> _dto;
    /// The counts of account changes (`RestService::AccountChanges`) that the record and the request under way are of.
    uint64_t _dtoAccount = 0, _requestAccount = 0;
    bool _isRequestingData = false;
};

extern template class RecordData<GalleryInstancesApiDto>;
extern template class RecordData<PlayerDto>;

/// The player's galleries as they were at the first call since they signed in, with the metadata: the asset
/// "config/data/gallery_instances".
class GalleryInstancesData final : public RecordData<GalleryInstancesApiDto> {};

/// The player's own record with both balances: the asset "config/data/player".
class PlayerData final : public RecordData<PlayerDto> {};

} // namespace velmora
