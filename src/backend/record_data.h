#pragma once

#include "backend/token_required_data.h"
#include "model/wire/gallery_instance_dto.h"
#include "model/wire/player_dto.h"

#include <memory>

namespace velmora {

/// A data asset that holds one record.
template <class Dto>
class RecordData : public TokenRequiredData {
public:
    /// Asks the backend until it has the record; calls that overlap share one request. Answers null when the reply
    /// was empty or the request failed, which is logged.
    engine::Task<std::shared_ptr<Dto>> GetDto();

private:
    std::shared_ptr<Dto> _dto;
    bool _isRequestingData = false;
};

extern template class RecordData<GalleryInstancesApiDto>;
extern template class RecordData<PlayerDto>;

/// The player's galleries as they were at the first call, with the metadata: the asset "config/data/gallery_instances".
class GalleryInstancesData final : public RecordData<GalleryInstancesApiDto> {};

/// The player's own record with both balances: the asset "config/data/player".
class PlayerData final : public RecordData<PlayerDto> {};

} // namespace velmora
