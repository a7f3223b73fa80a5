/*
 * Keeps one channel's members and messages current and sends the local user's actions to the
 * service. State comes in three ways: `Reset` takes a whole snapshot, `Apply` takes one event of
 * the stream, and the reply to a sent message goes through `Receive`. All of them look messages up
 * by id and refill the existing record, so pointers given out earlier stay live. The lists are
 * changed before the matching event is raised, and `_heldThrough` marks the last event already
 * contained in them.
 */
#include "chat/client/http_chat_channel.h"

#include "engine/log/log.h"
#include "engine/net/url.h"
#include "engine/serial/fields.h"

#include <algorithm>

namespace velmora {
namespace {

using engine::HttpMethod;

template <class T>
std::string Write(T record) {
    return engine::WriteJson(record);
}

} // namespace

HttpChatChannel::HttpChatChannel(std::shared_ptr<ChatSession> session, std::string id)
    : _session(std::move(session)), _id(std::move(id)) {}

engine::Task<ChatMessageRef> HttpChatChannel::SendNewMessageAsync(std::string text) {
    // The id is ours, so that the service can tell a repeated request from a second message.
    const std::string reply = co_await ExchangeAsync(_session, HttpMethod::Post, MessagePath(""),
                                                     Write(ChatNewMessageDto{NewMessageId(), std::move(text)}));
    // If the stream was faster, this answers the record it already delivered. Otherwise
    // `MessageReceivedEvent` is raised here, before the caller gets its result.
    co_return Receive(engine::ReadJson<ChatMessageReplyDto>(reply).Message);
}

engine::Task<> HttpChatChannel::SendReactionAsync(std::string messageId, std::string type, int score) {
    // The change arrives through the stream, like everyone else's.
    co_await ExchangeAsync(_session, HttpMethod::Post, MessagePath(messageId) + "/reactions",
                           Write(ChatNewReactionDto{std::move(type), score}));
}

engine::Task<> HttpChatChannel::DeleteReactionAsync(std::string messageId, std::string type) {
    co_await ExchangeAsync(_session, HttpMethod::Delete,
                           MessagePath(messageId) + "/reactions/" + engine::EncodePathSegment(type));
}

engine::Task<> HttpChatChannel::LeaveAsync() {
    co_await ExchangeAsync(_session, HttpMethod::Post, "channels/" + engine::EncodePathSegment(_id) + "/leave");
}

// Raises no events, so whoever asked for the snapshot has to read the lists afterwards.
void HttpChatChannel::Reset(const ChatChannelDto& channel, uint64_t cursor) {
    _createdBy = channel.CreatedBy ? _session->UserOf(*channel.CreatedBy) : nullptr;
    _members.clear();
    for (const ChatUserDto& member : channel.Members)
        _members.push_back({_session->UserOf(member)});
    std::vector<ChatMessageRef> messages;
    for (const ChatMessageDto& message : channel.Messages) {
        // `Update` searches the old `_messages`, which is why the new list is built apart and
        // swapped in after the loop. Messages missing from the snapshot drop out of the channel.
        ChatMessageRef record = Update(message);
        if (!record) {
            record = std::make_shared<ChatMessage>();
            Fill(*record, message);
        }
        messages.push_back(std::move(record));
    }
    _messages = std::move(messages);
    // The mark never moves back: with 12 held, a snapshot at 10 leaves it at 12.
    _heldThrough = std::max(_heldThrough, cursor);
}

void HttpChatChannel::Apply(uint64_t eventId, std::string_view type, const ChatEventDto& event) {
    // Relies on event ids that rise. After a snapshot at 40, event 40 is skipped as already
    // contained, and 41 is applied.
    if (eventId <= _heldThrough)
        return;
    _heldThrough = eventId;
    // A handler may drop the last reference to this channel.
    const auto self = shared_from_this();
    if (type == "message.new" && event.Message) {
        Receive(*event.Message);
    } else if (type == "message.deleted" && event.Message) {
        // A message that the channel doesn't hold gets a record of its own, so that handlers
        // receive a filled one, but it isn't added to the list.
        ChatMessageRef message = Update(*event.Message);
        if (!message) {
            message = std::make_shared<ChatMessage>();
            Fill(*message, *event.Message);
        }
        // A soft delete leaves the message in the list, with the content that the event carried.
        if (event.Hard)
            std::erase(_messages, message);
        MessageDeletedEvent.RaiseGuarded(self, message, event.Hard);
    } else if ((type == "reaction.new" || type == "reaction.deleted") && event.Message && event.Reaction) {
        ApplyReaction(type == "reaction.new", event);
    } else if (type == "watcher.added" && event.User) {
        WatcherAddedEvent.RaiseGuarded(self, _session->UserOf(*event.User));
    } else if (type == "watcher.removed" && event.User) {
        WatcherRemovedEvent.RaiseGuarded(self, _session->UserOf(*event.User));
    } else if ((type == "member.added" || type == "member.removed") && event.User) {
        ApplyMember(type == "member.added", *event.User);
    } else {
        // A later service may know more kinds of event than this client.
        engine::LogWarning("A chat event of an unknown kind was skipped: {}", type);
    }
}

// Refills the held record with this id, or answers null and adds nothing; each caller decides what
// an unknown message means.
ChatMessageRef HttpChatChannel::Update(const ChatMessageDto& message) {
    const auto found = std::ranges::find(_messages, message.Id, &ChatMessage::Id);
    if (found == _messages.end())
        return nullptr;
    Fill(**found, message);
    return *found;
}

void HttpChatChannel::Fill(ChatMessage& record, const ChatMessageDto& message) {
    record.Id = message.Id;
    record.User = _session->UserOf(message.User);
    record.Text = message.Text;
    record.ReactionScores.clear();
    for (const ChatReactionScoreDto& score : message.ReactionScores)
        record.ReactionScores.emplace_back(score.Type, score.Score);
    record.LatestReactions.clear();
    for (const ChatReactionDto& reaction : message.LatestReactions)
        record.LatestReactions.push_back(_session->ReactionOf(reaction));
    // Events carry no one's own reactions; the client follows its user's changes itself.
    if (message.OwnReactions) {
        // A list that is present but empty clears the reactions, while an absent one leaves them
        // as they are.
        record.OwnReactions.clear();
        for (const ChatReactionDto& reaction : *message.OwnReactions)
            record.OwnReactions.push_back(_session->ReactionOf(reaction));
    }
}

ChatMessageRef HttpChatChannel::Receive(const ChatMessageDto& message) {
    // Whichever comes first, the reply to the sender or the stream, delivers the message; the other finds it.
    if (ChatMessageRef known = Update(message))
        return known;
    auto record = std::make_shared<ChatMessage>();
    Fill(*record, message);
    // Added before the event is raised, so that a handler reading `Messages()` finds it there.
    _messages.push_back(record);
    MessageReceivedEvent.RaiseGuarded(shared_from_this(), record);
    return record;
}

void HttpChatChannel::ApplyReaction(bool added, const ChatEventDto& event) {
    // Reactions to messages older than what the channel holds change nothing that can be seen.
    const ChatMessageRef message = Update(*event.Message);
    if (!message)
        return;
    const ChatReaction reaction = _session->ReactionOf(*event.Reaction);
    if (reaction.User->Id == _session->UserId()) {
        // Erasing first keeps one entry for each type: a reaction sent again with score 3 replaces
        // the one with score 1.
        std::erase_if(message->OwnReactions, [&](const ChatReaction& own) { return own.Type == reaction.Type; });
        if (added)
            message->OwnReactions.push_back(reaction);
    }
    (added ? ReactionAddedEvent : ReactionRemovedEvent).RaiseGuarded(shared_from_this(), message, reaction);
}

void HttpChatChannel::ApplyMember(bool added, const ChatUserDto& user) {
    const auto found = std::ranges::find(_members, user.Id, [](const ChatMember& member) { return member.User->Id; });
    // Skips a change that is already in effect, an added member who is listed or a removed one who
    // isn't, and raises no event for it.
    if (added == (found != _members.end()))
        return;
    const ChatMember member{_session->UserOf(user)};
    if (added)
        _members.push_back(member);
    else
        _members.erase(found);
    (added ? MemberAddedEvent : MemberRemovedEvent).RaiseGuarded(shared_from_this(), member);
}

// An empty id gives the path of the whole collection: for channel `a`, "channels/a/messages", and
// with message `m1`, "channels/a/messages/m1".
std::string HttpChatChannel::MessagePath(std::string_view messageId) const {
    const std::string messages = "channels/" + engine::EncodePathSegment(_id) + "/messages";
    return messageId.empty() ? messages : messages + "/" + engine::EncodePathSegment(messageId);
}

} // namespace velmora
