/*
 * Brings up a signed-in module with the chooser's scene and puts a storage in front of the
 * device's own that can list galleries. Begin wraps the real storage, binds the wrapper in the
 * scene's container and then fills both: records go to the real one, list entries to the wrapper.
 * Tests steer the wrapper through its public fields, while calls other than those for the list and
 * the snapshots pass straight on. Derived fixtures choose another screen by overriding SetUp and
 * calling Begin themselves.
 */
#pragma once

#include "data/storage/gallery_storage_service.h"
#include "engine/async/wait.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scenes.h"
#include "support/demo_folder.h"
#include "support/module_test.h"
#include "support/test_backend.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/widgets/faded_spiner.h"

namespace velmora {

/// The device's storage, with a list of galleries in place of the one that it cannot give yet. Snapshots can be held
/// back until a test lets them through.
class SampleGalleriesStorage final : public BaseService, public IGalleryStorageService {
public:
    explicit SampleGalleriesStorage(GalleryStorageService& storage) : _storage(storage) {
        // Passes the event on, since whoever is bound to the wrapper listens to the wrapper's
        // event and would miss changes in the device's storage.
        storage.GalleriesIsDirtyEvent.Add(this, [this] { GalleriesIsDirtyEvent.Raise(); });
    }

    GalleriesInfoListDto Galleries;
    /// Asks the device's storage, which has no list yet.
    bool AsksTheDevice = false;
    // Counts every request for the list, also one that fails because the device is asked.
    int ListReads = 0;
    bool HoldsSnapshots = false;

    engine::Task<GalleriesInfoListDto> GetGalleriesInfoList() override {
        ++ListReads;
        if (AsksTheDevice)
            co_return co_await _storage.GetGalleriesInfoList();
        // The list is returned by value, so a test can change Galleries between two openings and
        // the next read gives the new state.
        co_return Galleries;
    }
    engine::Task<engine::TexturePtr> GetGallerySnapshot(std::string galleryId) override {
        // A request made while snapshots are held stays suspended here and goes on by itself when
        // the flag is cleared. The id is taken by value, so it survives the wait, but the wrapper
        // has to live until then.
        co_await engine::WaitUntil([this] { return !HoldsSnapshots; });
        co_return co_await _storage.GetGallerySnapshot(std::move(galleryId));
    }

    // From here on calls go to the device's storage, so tooltips, records and preferences that a
    // test saves can be read back from it.
    engine::Task<> WaitForReady() override { return _storage.WaitForReady(); }
    bool NeedReset() const override { return _storage.NeedReset(); }
    bool IsBusy() const override { return _storage.IsBusy(); }
    std::string UniqueId() override { return _storage.UniqueId(); }
    const TooltipFlags& Tooltips() const override { return _storage.Tooltips(); }
    void SetTooltipShowed(bool TooltipFlags::*flag, bool showed) override { _storage.SetTooltipShowed(flag, showed); }
    engine::Task<std::string> CreateEmptyGallerySnapShot() override { return _storage.CreateEmptyGallerySnapShot(); }
    engine::Task<StorageGalleryDataPtr> SaveEmptyGallery(GalleryInstanceApiDtoPtr gallery) override {
        return _storage.SaveEmptyGallery(std::move(gallery));
    }
    engine::Task<StorageGalleryDataPtr> LoadGalleryById(std::string id) override {
        return _storage.LoadGalleryById(std::move(id));
    }
    engine::Task<StorageGalleryDataPtr> SaveGalleryFromDto(StorageGalleryDataPtr galleryData) override {
        return _storage.SaveGalleryFromDto(std::move(galleryData));
    }
    void SaveGallery(engine::Ref<IGallery> gallery, bool resetEmptyFlag) override {
        _storage.SaveGallery(gallery, resetEmptyFlag);
    }
    void SaveGalleryVisitTime(engine::Ref<IGallery> gallery) override { _storage.SaveGalleryVisitTime(gallery); }
    void SaveGalleryPreferences(const GalleryData& data) override { _storage.SaveGalleryPreferences(data); }
    engine::Task<std::string> SavePlayerAvatar(std::string playerId, engine::TexturePtr texture) override {
        return _storage.SavePlayerAvatar(std::move(playerId), std::move(texture));
    }
    engine::Task<> ResetGallery(GalleryDataPtr galleryData) override {
        return _storage.ResetGallery(std::move(galleryData));
    }
    void LogGalleryFromChooseGallery(std::string galleryId) override {
        _storage.LogGalleryFromChooseGallery(std::move(galleryId));
    }
    std::string GetGalleryFromChooseGallery() const override { return _storage.GetGalleryFromChooseGallery(); }

private:
    // Not owned: the real storage has to outlive the wrapper.
    GalleryStorageService& _storage;
};

/// The started module with the chooser's scene loaded, and the player's galleries on the device: the test stands in for
/// the state that would show the chooser.
class ChooserFixture : public ModuleTest {
protected:
    void SetUp() override { Begin(kLandscape); }

    // The order matters: the scene must be loaded before its container can be used, and the
    // storage must be wrapped before AddGallery, which writes through both pointers.
    void Begin(const sandbox::Screen& screen) {
        Start(screen);
        SignIn(Backend, "mika");
        WaitForEvent("Initial");
        // Additive loading leaves the scenes that are already there in place.
        Await(engine::LoadSceneAsync("ChooseGallery", engine::LoadSceneMode::Additive)->Completion);
        Await(Resolve<IFadedSpinerController>().Hide(0, {}));
        // Must come before the binding below. Afterwards the same Resolve would give the wrapper,
        // and the cast to the device's storage would throw.
        RealStorage = &dynamic_cast<GalleryStorageService&>(Resolve<IGalleryStorageService>());
        Storage = std::make_shared<SampleGalleriesStorage>(*RealStorage);
        // Done before a test resolves the chooser, so that the chooser works on the wrapper.
        engine::SceneContext::Of("ChooseGallery").GetContainer().Bind<IGalleryStorageService>().FromInstance(Storage);
        AddGallery("loft", "Mika's loft", "mika-snapshot.png", 0.5f);
        AddGallery("salon", "Noor's salon", "noor-snapshot.png", 0.85f);
        // The odd one out: no picture, marked as empty, and with the avatar far to the left.
        AddGallery("attic", "Attic", {}, 0.1f, true);
    }

    // Looks in the container of the chooser's scene, where the sample storage is bound.
    template <class T>
    static T& Resolve() {
        return engine::SceneContext::Of("ChooseGallery").GetContainer().Resolve<T>();
    }

    // Steps the module until the task is finished, as nothing would move it along otherwise.
    // Result() then gives the value or throws what the task failed with.
    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsFinished(); }, "the task");
        return task.Result();
    }

    /// Writes the gallery's record, and its snapshot unless `picture` is empty, and lists it.
    void AddGallery(const std::string& id, const std::string& name, const std::string& picture, float avatarPivot,
                    bool isEmpty = false) {
        GalleryStorageService& storage = *RealStorage;
        const auto record = std::make_shared<StorageGalleryData>();
        record->Id = id;
        record->Name = name;
        record->Visibility = GalleryVisibilityType::OnlyMe;
        // The record is stored first without a picture. Only a gallery with one is saved a second
        // time, with the picture's address at the test backend, and awaited so that the snapshot
        // is there before the test goes on.
        storage.SaveGallery(*record);
        if (!picture.empty()) {
            record->PreviewImageUrl = Backend.PictureUrl(picture);
            Await(storage.SaveGalleryFromDto(record));
        }
        // The list entry is separate from the record and repeats its id, name and visibility, so
        // the two must be kept in step.
        GalleryInfoDto info;
        info.Id = id;
        info.Name = name;
        info.IsEmpty = isEmpty;
        info.SnapshotAvatarPivot = avatarPivot;
        info.SetVisibilityType(GalleryVisibilityType::OnlyMe);
        Storage->Galleries.GalleriesInfo.push_back(info);
    }

    // Set in Begin and not owned here.
    GalleryStorageService* RealStorage = nullptr;
    std::shared_ptr<SampleGalleriesStorage> Storage;
    test::TestBackend Backend{test::DemoFolder()};
};

} // namespace velmora
