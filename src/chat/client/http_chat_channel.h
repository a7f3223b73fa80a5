#pragma once

#include "chat/client/chat_client.h"
#include "chat/client/chat_session.h"
#include "engine/base/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// A channel that an `HttpChatClient` watches. The client feeds it the events of its stream; it keeps its records
/// current and then raises the event, each change once.
class HttpChatChannel final : public IChatChannel,
                              public engine::Object,
                              public std::enable_shared_from_this<HttpChatChannel> {
public:
    HttpChatChannel(std::shared_ptr<ChatSession> session, std::string id);

    const std::string& Id() const override { return _id; }
    std::shared_ptr<ChatUser> CreatedBy() const override { return _createdBy; }
    const std::vector<ChatMember>& Members() const override { return _members; }
    const std::vector<ChatMessageRef>& Messages() const override { return _messages; }

    engine::Task<ChatMessageRef> SendNewMessageAsync(std::string text) override;
    engine::Task<> SendReactionAsync(std::string messageId, std::string type, int score) override;
    engine::Task<> DeleteReactionAsync(std::string messageId, std::string type) override;
    engine::Task<> LeaveAsync() override;

    /// Takes the state of a query's answer, which holds every event up to `cursor`. Records of messages that it
    /// already has are updated in place.
    void Reset(const ChatChannelDto& channel, uint64_t cursor);
    /// Applies an event of the stream, unless the last reset already held it, and raises it.
    void Apply(uint64_t eventId, std::string_view type, const ChatEventDto& event);

private:
    /// The record of the message, updated in place; null when the channel does not hold it.
    ChatMessageRef Update(const ChatMessageDto& message);
    void Fill(ChatMessage& record, const ChatMessageDto& message);
    /// Adds the message unless it is there, and raises its arrival if it is new.
    ChatMessageRef Receive(const ChatMessageDto& message);
    void ApplyReaction(bool added, const ChatEventDto& event);
    void ApplyMember(bool added, const ChatUserDto& user);
    std::string MessagePath(std::string_view messageId) const;

    std::shared_ptr<ChatSession> _session;
    std::string _id;
    std::shared_ptr<ChatUser> _createdBy;
    std::vector<ChatMember> _members;
    std::vector<ChatMessageRef> _messages;
    uint64_t _heldThrough = 0;
};

} // namespace velmora
