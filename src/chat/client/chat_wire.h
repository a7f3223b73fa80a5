#pragma once

#include "engine/serial/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records that the chat service and its client exchange; docs/chat.md describes them.

namespace velmora {

struct ChatUserDto {
    std::string Id, Name, Image;

    void Describe(engine::Fields& f) { f("id", Id)("name", Name)("image", Image); }
};

struct ChatReactionDto {
    std::string Type;
    int Score = 1;
    ChatUserDto User;

    void Describe(engine::Fields& f) { f("type", Type)("score", Score)("user", User); }
};

struct ChatReactionScoreDto {
    std::string Type;
    int Score = 0;

    void Describe(engine::Fields& f) { f("type", Type)("score", Score); }
};

struct ChatMessageDto {
    std::string Id, Text;
    ChatUserDto User;
    std::vector<ChatReactionScoreDto> ReactionScores;
    /// Sent to the one who asked, never in an event, which all watchers share.
    std::optional<std::vector<ChatReactionDto>> OwnReactions;
    std::vector<ChatReactionDto> LatestReactions;

    void Describe(engine::Fields& f) {
        f("id", Id)("text", Text)("user", User)("reactionScores", ReactionScores)("ownReactions", OwnReactions);
        f("latestReactions", LatestReactions);
    }
};

struct ChatChannelDto {
    std::string Id;
    std::optional<ChatUserDto> CreatedBy;
    std::vector<ChatUserDto> Members;
    /// The latest, oldest first.
    std::vector<ChatMessageDto> Messages;

    void Describe(engine::Fields& f) { f("id", Id)("createdBy", CreatedBy)("members", Members)("messages", Messages); }
};

struct ChatConnectReplyDto {
    ChatUserDto User;
    std::vector<ChatUserDto> Mutes;
    /// The id of the service's latest event.
    uint64_t Cursor = 0;

    void Describe(engine::Fields& f) { f("user", User)("mutes", Mutes)("cursor", Cursor); }
};

struct ChatMutesReplyDto {
    std::vector<ChatUserDto> Mutes;

    void Describe(engine::Fields& f) { f("mutes", Mutes); }
};

struct ChatFilterDto {
    std::string Field;
    std::vector<std::string> AnyOf;

    void Describe(engine::Fields& f) { f("field", Field)("anyOf", AnyOf); }
};

struct ChatQueryDto {
    std::vector<ChatFilterDto> Filters;
    int Limit = 0, Offset = 0;

    void Describe(engine::Fields& f) { f("filters", Filters)("limit", Limit)("offset", Offset); }
};

struct ChatQueryReplyDto {
    /// The channels hold everything up to this event.
    uint64_t Cursor = 0;
    std::vector<ChatChannelDto> Channels;

    void Describe(engine::Fields& f) { f("cursor", Cursor)("channels", Channels); }
};

struct ChatNewMessageDto {
    std::string Id, Text;

    void Describe(engine::Fields& f) { f("id", Id)("text", Text); }
};

struct ChatMessageReplyDto {
    ChatMessageDto Message;

    void Describe(engine::Fields& f) { f("message", Message); }
};

struct ChatNewReactionDto {
    std::string Type;
    int Score = 1;

    void Describe(engine::Fields& f) { f("type", Type)("score", Score); }
};

struct ChatTargetDto {
    std::string TargetId;

    void Describe(engine::Fields& f) { f("targetId", TargetId); }
};

/// The data of one event of the stream. What it holds depends on the event's type.
struct ChatEventDto {
    std::string Channel;
    std::optional<ChatMessageDto> Message;
    std::optional<ChatReactionDto> Reaction;
    std::optional<ChatUserDto> User;
    bool Hard = false;

    void Describe(engine::Fields& f) {
        f("channel", Channel)("message", Message)("reaction", Reaction)("user", User)("hard", Hard);
    }
};

} // namespace velmora
