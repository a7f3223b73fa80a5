/*
 * Builds the analytics events of the gallery and passes them to the host as JSON messages. The
 * interface's methods put together the parameters; most go through Report, which puts the common
 * ones in front, and a few call Send directly to go without them. Send, in the concrete service,
 * adds the name prefix, wraps the event in a DTO and hands it to the bridge. Nothing is queued or
 * kept between calls, so the order of events is the order of the calls.
 */
#include "analytics/flutter_events_service.h"

#include "bridge/flutter_dto.h"
#include "bridge/host_bridge_service.h"
#include "model/backpack_item.h"
#include "ui/screen/screen_service.h"

namespace velmora {
namespace {

using Members = std::vector<engine::Json::Member>;
using Ids = IFlutterEventsService::Ids;

// Joins two lists in order without looking for equal names, so the callers must keep the names
// distinct. The left list is taken by value and extended, which leaves the caller's own untouched.
Members operator+(Members first, const Members& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The total is sent as given and is not checked against the lengths of the two lists.
Members Contents(int total, const Ids& ids, const Ids& templateIds) {
    return {{"galleryTotalItems", total},
            {"galleryListOfItemsId", engine::ToJson(ids)},
            {"galleryListOfItemsTemplateId", engine::ToJson(templateIds)}};
}

Members Item(const std::string& type, const std::string& id, const std::string& templateId) {
    return {{"galleryItemType", type}, {"galleryItemTemplateId", templateId}, {"galleryItemId", id}};
}

// The type travels as the name of its enum value, so renaming a value changes what the analytics
// receive.
Members Item(const IBackpackItem& item) {
    return Item(engine::EnumName(item.Type()), item.Id(), item.TemplateId());
}

} // namespace

void IFlutterEventsService::CustomizeGallerySessionStart(int total, const Ids& ids, const Ids& templateIds) {
    Report("session_start", Contents(total, ids, templateIds));
}

void IFlutterEventsService::CustomizeGallerySessionEnd(int total, const Ids& ids, const Ids& templateIds,
                                                       bool changed) {
    // The flag comes after the contents, behind the common parameters that Report puts first.
    Report("session_end", Contents(total, ids, templateIds) + Members{{"galleryListOfItemsChanged", changed}});
}

void IFlutterEventsService::CustomizeGalleryScrOpened(int total, const Ids& ids, const Ids& templateIds) {
    Report("scr_opened", Contents(total, ids, templateIds));
}

void IFlutterEventsService::CustomizeGalleryOnboardingPopupOpened(int total, const Ids& ids, const Ids& templateIds) {
    Report("onboarding_popup_opened", Contents(total, ids, templateIds));
}

void IFlutterEventsService::CustomizeGalleryBackBtnClicked(int total, const Ids& ids, const Ids& templateIds) {
    // Goes past Report, so this event has the gallery name but no screen orientation.
    Send("back_btn_clicked", Members{{"galleryName", nullptr}} + Contents(total, ids, templateIds));
}

void IFlutterEventsService::CustomizeGalleryTooltipsPopupOpened(bool clicked) {
    // Also goes past Report, and carries the trigger as its only parameter.
    Send("tooltips_popup_opened", {{"openTrigger", clicked ? "button_clicked" : "onboarding"}});
}

void IFlutterEventsService::CustomizeGalleryBackpackOpened(bool button) {
    Report("backpack_opened", {{"openTrigger", button ? "button_clicked" : "place_zone_clicked"}});
}

void IFlutterEventsService::CustomizeGalleryItemBackpackSelected(const IBackpackItem& item, bool placed) {
    Report("item_backpack_selected", Item(item) + Members{{"galleryItemPlaced", placed}});
}

void IFlutterEventsService::CustomizeGalleryItemPlaceCancelBtnClicked(const IBackpackItem& item) {
    Report("item_place_cancel_btn_clicked", Item(item));
}

void IFlutterEventsService::CustomizeGalleryItemStatPopupOpened(const IBackpackItem& item) {
    Report("item_stat_popup_opened", Item(item));
}

void IFlutterEventsService::CustomizeGalleryItemInGallerySelected(const std::string& id,
                                                                  const std::string& templateId) {
    // The caller has only the two ids here, not an IBackpackItem to read a type from.
    Report("item_in_gallery_selected", Item("", id, templateId));
}

void IFlutterEventsService::CustomizeGalleryItemInGallerySelectedEnd(const std::string& id,
                                                                     const std::string& templateId) {
    Report("item_in_gallery_selected_end", Item("", id, templateId));
}

void IFlutterEventsService::CustomizeGalleryItemInGallerySelectedRemoved(const std::string& id,
                                                                         const std::string& templateId) {
    // The event name leaves out the "selected" of the method's name; the host sees the string, so
    // keep it as it is.
    Report("item_in_gallery_removed", Item("", id, templateId));
}

void IFlutterEventsService::CustomizeGalleryAddspacePurchased() {
    Report("addspace_purchased", {{"purchaseCurrency", ""},
                                  {"purchaseCost", ""},
                                  {"purchaseOrderId", ""},
                                  {"purchaseAddSpace", false},
                                  {"purchaseResult", ""}});
}

void IFlutterEventsService::CustomizeGalleryAddspaceCanceled() {
    Report("addspace_canceled", {{"purchaseCurrency", ""}, {"purchaseCost", ""}, {"purchaseAddSpace", false}});
}

void IFlutterEventsService::Report(const std::string& name, const Parameters& own) {
    // The orientation is read at the moment of the event, so two events of one visit can differ
    // after a turn. The gallery name is always null here, but its key is still sent.
    Send(name, Members{{"galleryName", nullptr}, {"screenOrientation", IsPortrait() ? "portrait" : "landscape"}} + own);
}

void FlutterEventsService::Send(const std::string& name, Members parameters) {
    // For example, "scr_opened" is sent as "customize_gallery_scr_opened". Callers pass the name
    // without the prefix.
    engine::Json data = engine::Json::MakeObject({{"eventName", "customize_gallery_" + name}});
    // Set gives access to the object just stored in `data`, so the parameters are moved into place
    // there. This must come before the JSON is written.
    data.Set("parameters", engine::Json::MakeObject()).Members() = std::move(parameters);
    _hostBridgeService.SendDataToFlutter(
        engine::WriteJson(FlutterDataDto<FlutterEnum::SendMxpEvent, engine::Json>(data)));
}

bool FlutterEventsService::IsPortrait() const {
    return _screenService.IsPortraitOrientation();
}

} // namespace velmora
