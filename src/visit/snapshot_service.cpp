/*
 * Renders the room through temporary cameras into off-screen targets and saves the pixels as
 * files. The preview takes one pass with an orthographic camera measured by GalleryConfig. The
 * share picture copies the screen's camera and takes two passes into the same target, first the
 * room with its header and then the footer, and joins them into one taller picture. Both give
 * their camera a copy of the background as a child, so that it moves with the camera and goes when
 * the camera is destroyed.
 */
#include "visit/snapshot_service.h"

#include "engine/async/wait.h"
#include "engine/base/finally.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "model/gallery_config.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"
#include "visit/sharing_overlay.h"

#include <cmath>

namespace velmora {
namespace {

using engine::LayerMask;

// Each call makes a new scene object, which the caller has to destroy.
engine::Camera& CreateCamera() {
    return engine::SceneObject::Create("SnapshotCamera").AddComponent<engine::Camera>();
}

/// Centres the view on `x`, as far as it then stays inside the room. In too narrow a room the right end wins.
void AimInsideRoom(engine::Camera& camera, float x, float roomWidth) {
    engine::Vector3 position = camera.Transform().Position();
    position.x = x;
    camera.Transform().SetPosition(position);

    // The depth is the camera's distance from the plane z = 0: at z = -10 it is 10. The edges are
    // measured there, after the camera has been moved to `x`.
    const float left = camera.ViewportToWorldPoint({0, 0, -position.z}).x;
    const float right = camera.ViewportToWorldPoint({1, 1, -position.z}).x;
    // The room runs from 0 to `roomWidth`. With a width of 30 and a view of 20, x = 25 sees 15 to
    // 35 and moves back by 5, to 20; x = 4 sees -6 to 14 and moves to 10. In a room of 12, x = 6
    // sees -4 to 16 and moves to 2, which leaves the empty part on the left.
    if (right > roomWidth)
        position.x -= right - roomWidth;
    else if (left < 0)
        position.x -= left;
    camera.Transform().SetPosition(position);
}

} // namespace

// The configured Z is a distance and is negated: 10 puts the camera at z = -10, in front of the
// room.
GallerySnapshotService::GallerySnapshotService(const GalleryConfig& galleryConfig)
    : _galleryConfig(galleryConfig), _renderCameraStartPosition(0, galleryConfig.SnapshotRenderCameraStartPositionY,
                                                                -galleryConfig.SnapshotRenderCameraStartPositionZ) {}

engine::Task<std::string> GallerySnapshotService::CreateSnapshot(IGalleryController& galleryController) {
    const LayerMask mask = LayerMask::Everything().Without(LayerMask::Of({"UI", "GalleryAvatar"}));
    const engine::TexturePtr picture = co_await GetSnapshot(galleryController, mask, nullptr);
    co_return co_await SaveGallerySnapshot(galleryController.Gallery()->Id(), picture);
}

engine::Task<std::string> GallerySnapshotService::CreateShareSnapshot(IGalleryController& galleryController,
                                                                      IGalleryCameraController& cameraController,
                                                                      std::string filePath,
                                                                      ISharingOverlay& sharingController) {
    // Unlike the preview's mask, this one keeps "GalleryAvatar". "Sharing" stays in it as well, or
    // the header would be missing from the first pass.
    const LayerMask mask = LayerMask::Everything().Without(LayerMask::Of({"UI"}));
    const engine::TexturePtr picture =
        co_await GetShareSnapshot(galleryController, cameraController, mask, sharingController);
    co_return co_await SaveSnapshotAtPath(picture, filePath);
}

engine::Task<engine::TexturePtr> GallerySnapshotService::GetSnapshot(IGalleryController& galleryController,
                                                                     LayerMask cullingMask,
                                                                     engine::Ref<engine::Canvas> canvas) {
    const int width = _galleryConfig.SnapshotWidthResolution, height = _galleryConfig.SnapshotHeightResolution;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float distance = _galleryConfig.SnapshotRenderCameraStartPositionZ;

    engine::Camera& camera = CreateCamera();
    // Nothing in this method waits, so the camera and its background are gone again before another
    // frame is drawn.
    const engine::Finally destroy(&camera, [&camera] { camera.Owner().DestroyImmediate(); });
    camera.SetOrthographic(true);
    // The orthographic size is half the height of the view. A world width of 12 in a picture of
    // 600 by 400 has an aspect of 1.5 and gives 4, a view 8 high and 12 wide.
    camera.SetOrthographicSize(_galleryConfig.SnapshotWorldWidth * 0.5f / aspect);
    camera.SetClear(engine::CameraClear::Nothing);
    camera.SetCullingMask(cullingMask);
    camera.SetFarClip(2 * distance);
    camera.SetTarget(engine::RenderTarget::Create(width, height));
    camera.Transform().SetPosition(_renderCameraStartPosition +
                                   engine::Vector3(galleryController.AvatarPosition(), 0, 0));

    // The background travels with the screen's camera, so this one needs its own.
    const engine::Ref<IGallery> gallery = galleryController.Gallery();
    engine::Transform& background = gallery->Background()->Clone(&camera.Transform()).Transform();
    // x and y are kept and only the depth is set. With a distance of 10 the plane z = 0 lies 10
    // from the camera, the background 11, just behind it, and the far clip at 20 still takes it
    // in. That holds only for distances above 1.
    background.SetLocalPosition({engine::Vector2(background.LocalPosition()), distance + 1});

    gallery->SetupSnapshotAvatarPivot(0.5f);
    if (canvas)
        canvas->SetCamera(&camera);
    camera.Render();
    co_return engine::Texture::Create(camera.Target()->ReadPixels());
}

engine::Task<engine::TexturePtr> GallerySnapshotService::GetShareSnapshot(IGalleryController& galleryController,
                                                                          IGalleryCameraController& cameraController,
                                                                          LayerMask cullingMask,
                                                                          ISharingOverlay& sharingController) {
    co_await engine::Yield(engine::Phase::EndOfFrame);
    engine::Camera& camera = CreateCamera();
    const engine::Finally destroy(&camera, [&camera] { camera.Owner().Destroy(); });
    camera.CopyFrom(*cameraController.MainCamera());
    camera.SetCullingMask(cullingMask);
    // Read before the target is set, while the size is still the one taken over from the screen's
    // camera.
    const engine::Vector2Int size = camera.PixelSize();
    camera.SetTarget(engine::RenderTarget::Create(size.x, size.y));

    const engine::Ref<engine::SceneObject> original = galleryController.Gallery()->Background();
    engine::SceneObject& background = original->Clone(&camera.Transform());
    // Placed where the original stands before AimInsideRoom moves the camera. As a child the copy
    // then moves along and keeps its place in the view.
    background.Transform().SetPosition(original->Transform().Position());

    sharingController.Canvas()->SetCamera(&camera);
    sharingController.ShowUserName();
    AimInsideRoom(camera, galleryController.AvatarPosition(), galleryController.WorldWidth());
    camera.Render();
    // Read now, because the second pass draws into the same target.
    const engine::Picture room = camera.Target()->ReadPixels();
    // The screen is drawn before the second pass, and must not show the copy.
    background.SetActive(false);

    co_await engine::Yield(engine::Phase::EndOfFrame);
    // This pass is for the footer alone; the room's pixels are already in `room`.
    camera.SetCullingMask(LayerMask::Of({"Sharing"}));
    sharingController.ShowFooter();
    const float footerShare = sharingController.Footer()->AnchorMax().y;
    // Rounded up, so that a part of a row counts as a whole one: 0.1 of 1085 rows is 108.5 and
    // gives 109, and the joined picture is 1194 high.
    const int footerHeight = static_cast<int>(std::ceil(footerShare * static_cast<float>(size.y)));
    camera.Render();

    engine::Picture picture(size.x, footerHeight + size.y);
    // Rows count from the bottom, so the room is lifted by the footer's height and the footer goes
    // in at 0.
    picture.Paste(room, 0, footerHeight);
    picture.Paste(camera.Target()->ReadPixels({0, 0, size.x, footerHeight}), 0, 0);
    co_return engine::Texture::Create(std::move(picture));
}

} // namespace velmora
