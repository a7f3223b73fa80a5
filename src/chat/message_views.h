#pragma once

#include "chat/chat_utils.h"
#include "chat/client/chat_client.h"
#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer.h"

#include <functional>
#include <map>

namespace velmora::engine {
class Image;
class Text;
} // namespace velmora::engine

namespace velmora {

class ReactionButtonView;

/// The lines that the chat writes itself. Only Joined and Left have a producer.
enum class ChatEventMessage { Joined, Left, Muted, Reported };

/// A line of either list. Whatever a player wrote, their name too, shows exactly as it was typed: it goes into the
/// rich text through `engine::Literal`. The line's height follows its text through the template's layout.
class BaseMessageView : public engine::Component {
public:
    static constexpr const char* JoinedMessageText = "joined the chat!";
    static constexpr const char* LeftMessageText = "left";
    static constexpr const char* MutedMessageText = "has been muted";
    static constexpr const char* ReportedMessageText = "has been reported";

    void SetEventMessageData(const std::string& userName, ChatEventMessage chatEventMessage, bool isGhostMessage);
    static std::string SetEventMessageText(ChatEventMessage chatEventMessage);

    engine::Text& MessageText() const { return *_messageText; }
    const std::string& MessageId() const { return _messageId; }
    const std::string& SenderId() const { return _senderId; }

    void Describe(engine::Fields& f) override;

protected:
    /// The sender's name, as the colour names of the event line.
    void SetEventMessageTextColor(ChatEventMessage chatEventMessage, bool isGhostMessage);
    void Store(const ChatMessage& message);
    static std::string SenderName(const ChatMessage& message);

    engine::Ref<engine::Text> _messageText, _senderNameText;
    std::string _usernameTextColor, _messageTextColor;
    std::string _messageId, _senderId;
};

/// A line of the compact overlay.
class GhostMessageView final : public BaseMessageView {
public:
    void SetGhostMessageData(const ChatMessage& message);
};

/// A row of the full list: the sender's picture and name, the text and a chip for each kind of reaction. Holding it
/// for longer than half a second raises `OnHeldDown`.
class MessageView final : public BaseMessageView, public engine::IPointerPressHandler {
public:
    static constexpr float HoldDownTimer = 0.5f;

    engine::Event<> OnHeldDown;
    engine::Event<> OnPointerDownCustom;
    /// (message, reaction, score) when a chip is pressed.
    engine::Event<ChatMessageRef, Reactions, int> OnButtonReacted;

    /// Null for an event line.
    const ChatMessageRef& CurrentMessage() const { return _currentMessage; }
    const std::map<Reactions, engine::Ref<ReactionButtonView>>& ReactionChips() const { return _reactions; }

    void SetMessageData(ChatMessageRef message);
    void PopulateReactions(const ChatMessageRef& message);
    void OnAddReaction(ChatMessageRef message, const ChatReaction& reaction, const std::string& myUserId);
    void OnRemoveReaction(ChatMessageRef message, const ChatReaction& reaction, const std::string& myUserId);
    void CreateReactionObject(const ChatMessageRef& message, Reactions reactionType, int reactionCount);
    void RemoveReactionObject(Reactions react);
    void SetReactionColor(const ChatReaction& reaction, const std::string& myUserId, bool isMyReaction);
    void Subscribe(std::function<void()> reactionShow, std::function<void()> reactionHide);
    void UnSubscribe();
    void ResetTimer();

    void Describe(engine::Fields& f) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    engine::Ref<ReactionButtonView> _reactionButton;
    engine::Ref<engine::RectTransform> _reactionsHolderTransform;
    engine::Ref<engine::Image> _profilePicture;
    bool _isHeldDown = false;
    float _currentTimer = 0;
    ChatMessageRef _currentMessage;
    std::string _profilePictureUrl;
    std::map<Reactions, engine::Ref<ReactionButtonView>> _reactions;
    std::function<void()> _localReactionShow, _localReactionHide;
};

} // namespace velmora
