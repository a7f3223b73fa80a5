#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"

#include <concepts>
#include <map>
#include <memory>

namespace velmora {

class IMessage {
public:
    virtual engine::Ref<engine::Object> Sender() const = 0;
    virtual void SetSender(engine::Ref<engine::Object> sender) = 0;

protected:
    ~IMessage() = default;
};

class BaseMessage : public IMessage {
public:
    virtual ~BaseMessage() = default;

    engine::Ref<engine::Object> Sender() const final { return _sender; }
    void SetSender(engine::Ref<engine::Object> sender) final { _sender = std::move(sender); }

private:
    engine::Ref<engine::Object> _sender;
};

/// A message that carries one record.
template <class Record>
struct DataMessage : BaseMessage {
    explicit DataMessage(Record data) : Data(std::move(data)) {}

    Record Data;
};

/// Delivers a message at once to those who subscribed to exactly the type named in `Post`. Handlers behave like those
/// of an `engine::Event`.
///
///     _messageBus.Subscribe<TokenReceived>(this, &RestService::OnTokenReceived);
///     void RestService::OnTokenReceived(const TokenReceived& message) { ... }
class IMessageBus : public virtual engine::Object {
public:
    template <std::derived_from<IMessage> TMessage>
    void Post(const TMessage& message) {
        EventOf<TMessage>().Raise(message);
    }
    /// `handler` is a method of `subscriber`, or a lambda that is called for as long as that lives.
    template <class TMessage, class Subscriber, class Handler>
    void Subscribe(Subscriber* subscriber, Handler handler) {
        EventOf<TMessage>().Add(subscriber, std::move(handler));
    }
    template <class TMessage, class Subscriber, class Method>
    void Unsubscribe(Subscriber* subscriber, Method method) {
        EventOf<TMessage>().Remove(subscriber, method);
    }

private:
    /// Where the handlers of a message type are kept; empty until it is first used.
    virtual std::shared_ptr<engine::EventBase>& HandlersOf(engine::TypeId message) = 0;

    template <class TMessage>
    engine::Event<const TMessage&>& EventOf() {
        std::shared_ptr<engine::EventBase>& handlers = HandlersOf(engine::TypeId::Of<TMessage>());
        if (!handlers)
            handlers.reset(new engine::Event<const TMessage&>);
        return static_cast<engine::Event<const TMessage&>&>(*handlers);
    }
};

class MessageBus final : public IMessageBus {
private:
    std::shared_ptr<engine::EventBase>& HandlersOf(engine::TypeId message) override {
        return _messageActionsMap[message];
    }

    std::map<engine::TypeId, std::shared_ptr<engine::EventBase>> _messageActionsMap;
};

} // namespace velmora
