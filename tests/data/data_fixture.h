#pragma once

#include "backend/api_config.h"
#include "model/gallery_config.h"
#include "model/gallery_item_factory_config.h"
#include "support/core_test.h"
#include "support/test_backend.h"

namespace velmora::test {

/// The data services over the real backend client, with "ann" signed in to a running backend.
class DataFixture : public CoreTest {
protected:
    explicit DataFixture(const Seed& seed);

    void SignIn(const std::string& userId);

    TestBackend Backend;
    ApiConfig Api;
    GalleryConfig Config;
    GalleryItemFactoryConfig Templates;
};

} // namespace velmora::test
