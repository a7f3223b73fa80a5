#pragma once

#include "core/ownership/base_service.h"
#include "core/settings/settings_data.h"

namespace velmora {

/// The sections of the settings asset. They stay valid, and the same, for the whole run.
class ISettingsService : public virtual IService {
public:
    virtual const CommonAnimationSettings& CommonAnimation() const = 0;
    virtual const GallerySettings& Gallery() const = 0;
    virtual const ChooseGallerySettings& ChooseGallery() const = 0;
    virtual const RepositorySettings& Repository() const = 0;
    /// Null if the asset has no such section.
    virtual const CommonSettings* Common() const = 0;
};

class SettingsService final : public BaseService, public ISettingsService {
public:
    explicit SettingsService(std::shared_ptr<const SettingsData> data) : _data(std::move(data)) {}

    const CommonAnimationSettings& CommonAnimation() const override { return *_data->CommonAnimationSettings; }
    const GallerySettings& Gallery() const override { return *_data->GallerySettings; }
    const ChooseGallerySettings& ChooseGallery() const override { return *_data->ChooseGallerySettings; }
    const RepositorySettings& Repository() const override { return _data->RepositorySettings; }
    const CommonSettings* Common() const override { return _data->Common.get(); }

    engine::Task<> WaitForReady() override { return {}; }

private:
    std::shared_ptr<const SettingsData> _data;
};

} // namespace velmora
