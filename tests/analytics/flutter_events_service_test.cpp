/*
 * Calls the analytics service's methods one after another and compares the exact JSON text that
 * reaches the host, so event names, parameters and their order are all pinned. The events leave
 * through the host bridge, and `SentToHost` collects them. Expected texts are put together from
 * shared fragments, because many events begin with the same parameters. At the end the screen
 * turns to portrait, and the reported orientation has to follow.
 */
#include "analytics/flutter_events_service.h"

#include "bridge/host_bridge_service.h"
#include "core/messages/message_bus.h"
#include "model/backend_backpack_items.h"
#include "support/ui_layout_test.h"

namespace velmora {
namespace {

using AnalyticsTest = UILayoutTest;

TEST_F(AnalyticsTest, EachEventHasItsNameAndParameters) {
    Container->Bind<IMessageBus>().To<MessageBus>();
    Container->Bind<IHostBridgeService>().To<HostBridgeService>();
    Container->Bind<IFlutterEventsService>().To<FlutterEventsService>();
    IFlutterEventsService& events = Container->Resolve<IFlutterEventsService>();
    UserSneakerData item;
    // The same two ids are passed as plain strings to the calls that take no item, so the `ids`
    // fragment fits both.
    item.Values.Id = "i";
    item.Values.TemplateId = "t";
    item.Values.Type = GalleryItemType::Sneakers;

    // No gallery name is set in this test, and the key is still expected, with a JSON null.
    const std::string base = R"("galleryName":null,"screenOrientation":"landscape")";
    // The fragments after `base` start with a comma, so they can only follow a parameter that is
    // already there. The total of 1 is the count passed along with the one-element lists.
    const std::string lists =
        R"(,"galleryTotalItems":1,"galleryListOfItemsId":["i"],"galleryListOfItemsTemplateId":["t"])";
    const std::string ids = R"(,"galleryItemTemplateId":"t","galleryItemId":"i")";
    const std::string sneaker = base + R"(,"galleryItemType":"Sneakers")" + ids;
    // The calls that pass just two ids tell the service no type; the key stays, with an empty
    // string.
    const std::string placed = base + R"(,"galleryItemType":"")" + ids;
    const std::string purchase = base + R"(,"purchaseCurrency":"","purchaseCost":"")";
    const auto expect = [&](const std::string& name, const std::string& parameters) {
        // Comparing a whole list with one message also catches an event that is sent twice or not
        // at all. The three closing braces end the parameters, the data and the message, in that
        // order.
        const std::vector<std::string> message{R"({"event":"SendMxpEvent","data":{"eventName":"customize_gallery_)" +
                                               name + R"(","parameters":{)" + parameters + "}}}"};
        // The exchange empties the list, so each check sees only what was sent since the one
        // before.
        EXPECT_EQ(std::exchange(SentToHost, {}), message);
    };

    // clang-format off
    events.CustomizeGallerySessionStart(1, {"i"}, {"t"});           expect("session_start", base + lists);
    events.CustomizeGallerySessionEnd(1, {"i"}, {"t"}, false);      expect("session_end", base + lists + R"(,"galleryListOfItemsChanged":false)");
    events.CustomizeGalleryScrOpened(1, {"i"}, {"t"});              expect("scr_opened", base + lists);
    events.CustomizeGalleryOnboardingPopupOpened(1, {"i"}, {"t"});  expect("onboarding_popup_opened", base + lists);
    // This event carries no orientation, so `base` cannot be used for it.
    events.CustomizeGalleryBackBtnClicked(1, {"i"}, {"t"});         expect("back_btn_clicked", R"("galleryName":null)" + lists);
    // Both calls send the same event name; the flag shows only in the trigger.
    events.CustomizeGalleryTooltipsPopupOpened(true);               expect("tooltips_popup_opened", R"("openTrigger":"button_clicked")");
    events.CustomizeGalleryTooltipsPopupOpened(false);              expect("tooltips_popup_opened", R"("openTrigger":"onboarding")");
    events.CustomizeGalleryBackpackOpened(true);                    expect("backpack_opened", base + R"(,"openTrigger":"button_clicked")");
    events.CustomizeGalleryBackpackOpened(false);                   expect("backpack_opened", base + R"(,"openTrigger":"place_zone_clicked")");
    events.CustomizeGalleryItemBackpackSelected(item, true);        expect("item_backpack_selected", sneaker + R"(,"galleryItemPlaced":true)");
    events.CustomizeGalleryItemPlaceCancelBtnClicked(item);         expect("item_place_cancel_btn_clicked", sneaker);
    events.CustomizeGalleryItemStatPopupOpened(item);               expect("item_stat_popup_opened", sneaker);
    events.CustomizeGalleryItemInGallerySelected("i", "t");         expect("item_in_gallery_selected", placed);
    events.CustomizeGalleryItemInGallerySelectedEnd("i", "t");      expect("item_in_gallery_selected_end", placed);
    events.CustomizeGalleryItemInGallerySelectedRemoved("i", "t");  expect("item_in_gallery_removed", placed);
    events.CustomizeGalleryAddspacePurchased();                     expect("addspace_purchased", purchase + R"(,"purchaseOrderId":"","purchaseAddSpace":false,"purchaseResult":"")");
    events.CustomizeGalleryAddspaceCanceled();                      expect("addspace_canceled", purchase + R"(,"purchaseAddSpace":false)");
    events.CustomizeGalleryJumpbackBtnClicked();                    expect("jumpback_btn_clicked", base);
    events.CustomizeGalleryAddspaceBtnClicked();                    expect("addspace_btn_clicked", base);
    events.CustomizeGalleryExitPopupOpened();                       expect("exit_popup_opened", base);
    events.CustomizeGalleryExitPopupClosed();                       expect("exit_popup_closed", base);
    events.CustomizeGalleryExitPopupSaveBtnClicked();               expect("exit_popup_save_btn_clicked", base);
    events.CustomizeGalleryExitSnapshotCreated();                   expect("exit_snapshot_created", base);
    events.CustomizeGalleryExitPopupDontsaveBtnClicked();           expect("exit_popup_dontsave_btn_clicked", base);
    // clang-format on

    engine::SetScreen({720, 1280, 1, {0, 0, 720, 1280}, engine::ScreenOrientation::Portrait});
    // Two frames pass between the new screen and the event, so the expectation holds for a settled
    // screen and not for the very moment of the change.
    Step(2);
    events.CustomizeGalleryShareSmBtnClicked();
    // Spelled out in full, because `base` has the landscape orientation fixed in it.
    expect("share_sm_btn_clicked", R"("galleryName":null,"screenOrientation":"portrait")");
}

} // namespace
} // namespace velmora
