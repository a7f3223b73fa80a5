#pragma once

#include "core/ownership/base_service.h"
#include "engine/serial/json.h"

#include <string>
#include <vector>

namespace velmora {

class IBackpackItem;
class IHostBridgeService;
class IScreenService;

/// Tells the host what the player does, for its analytics. Each call sends one "SendMxpEvent" message at once.
class IFlutterEventsService : public virtual IService {
public:
    using Ids = std::vector<std::string>;

    // These take the number of the gallery's items, their ids and their template ids.
    void CustomizeGallerySessionStart(int total, const Ids& ids, const Ids& templateIds);
    void CustomizeGallerySessionEnd(int total, const Ids& ids, const Ids& templateIds, bool changed);
    void CustomizeGalleryScrOpened(int total, const Ids& ids, const Ids& templateIds);
    void CustomizeGalleryOnboardingPopupOpened(int total, const Ids& ids, const Ids& templateIds);
    void CustomizeGalleryBackBtnClicked(int total, const Ids& ids, const Ids& templateIds);

    /// `clicked`: from its button, rather than after the introduction.
    void CustomizeGalleryTooltipsPopupOpened(bool clicked);
    /// `button`: from its button, rather than from a tap on an empty place.
    void CustomizeGalleryBackpackOpened(bool button);

    void CustomizeGalleryItemBackpackSelected(const IBackpackItem& item, bool placed);
    void CustomizeGalleryItemPlaceCancelBtnClicked(const IBackpackItem& item);
    void CustomizeGalleryItemStatPopupOpened(const IBackpackItem& item);
    void CustomizeGalleryItemInGallerySelected(const std::string& id, const std::string& templateId);
    void CustomizeGalleryItemInGallerySelectedEnd(const std::string& id, const std::string& templateId);
    void CustomizeGalleryItemInGallerySelectedRemoved(const std::string& id, const std::string& templateId);

    void CustomizeGalleryAddspacePurchased();
    void CustomizeGalleryAddspaceCanceled();

    void CustomizeGalleryJumpbackBtnClicked() { Report("jumpback_btn_clicked"); }
    void CustomizeGalleryAddspaceBtnClicked() { Report("addspace_btn_clicked"); }
    void CustomizeGalleryExitPopupOpened() { Report("exit_popup_opened"); }
    void CustomizeGalleryExitPopupClosed() { Report("exit_popup_closed"); }
    void CustomizeGalleryExitPopupSaveBtnClicked() { Report("exit_popup_save_btn_clicked"); }
    void CustomizeGalleryExitSnapshotCreated() { Report("exit_snapshot_created"); }
    void CustomizeGalleryExitPopupDontsaveBtnClicked() { Report("exit_popup_dontsave_btn_clicked"); }
    void CustomizeGalleryShareSmBtnClicked() { Report("share_sm_btn_clicked"); }

private:
    using Parameters = std::vector<engine::Json::Member>;

    /// Sends the event with the parameters that most have, followed by its own.
    void Report(const std::string& name, const Parameters& own = {});
    virtual void Send(const std::string& name, Parameters parameters) = 0;
    virtual bool IsPortrait() const = 0;
};

class FlutterEventsService final : public BaseService, public IFlutterEventsService {
public:
    FlutterEventsService(IHostBridgeService& hostBridgeService, IScreenService& screenService)
        : _hostBridgeService(hostBridgeService), _screenService(screenService) {}

private:
    void Send(const std::string& name, std::vector<engine::Json::Member> parameters) override;
    bool IsPortrait() const override;

    IHostBridgeService& _hostBridgeService;
    IScreenService& _screenService;
};

} // namespace velmora
