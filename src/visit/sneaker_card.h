#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/ref.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora {

class IBackpackItem;
class IFlutterEventsService;
class IGalleryItemInfoWindowController;
class ISettingsService;
class IUILayoutActor;

/// Drives the item card for one state: opens it for a tapped sneaker, fetches the sneaker, and offers another try when
/// that fails. Closing the card, opening it for another sneaker or forgetting the sneaker cancels the fetch; an answer
/// that comes all the same is dropped. The sneaker belongs to the visit in which it was tapped: the end of that visit
/// cancels its fetch, and no later visit brings its card back.
class SneakerCard final : public virtual engine::Object {
public:
    /// Answers null when the sneaker cannot be had.
    using Fetch =
        std::function<engine::Task<std::shared_ptr<IBackpackItem>>(std::string itemId, engine::CancellationToken)>;

    /// The token of the visit under way, linked with the state's dispose token.
    using VisitToken = std::function<engine::CancellationToken()>;

    /// `token` is the state's dispose token, with which the card is closed.
    SneakerCard(IGalleryItemInfoWindowController& window, IFlutterEventsService& analytics,
                const ISettingsService& settings, engine::Ref<IUILayoutActor> layout, engine::CancellationToken token,
                VisitToken visitToken, Fetch fetch);

    void Open(std::string itemId);
    /// Keeps the sneaker in mind, unlike the card's own button.
    engine::Task<> Close();
    /// Brings back the card that `Close` took away, if it showed a sneaker.
    void Reopen();
    /// Also when the visit ends: nothing of it may come back.
    void Forget();

private:
    engine::Task<> ShowItem();
    engine::Task<> OnTryAgainGetItem();
    void OnGalleryItemClosing();
    void CancelFetch();

    IGalleryItemInfoWindowController& _window;
    IFlutterEventsService& _analytics;
    const ISettingsService& _settings;
    engine::Ref<IUILayoutActor> _layout;
    engine::CancellationToken _token;
    VisitToken _visitToken;
    Fetch _fetch;
    /// Of the visit in which the card was opened last.
    engine::CancellationToken _visit;

    std::string _itemId;
    std::shared_ptr<IBackpackItem> _item;
    /// Names the one fetch whose answer is still wanted.
    unsigned _showing = 0;
    engine::CancellationSource _fetching;
};

} // namespace velmora
