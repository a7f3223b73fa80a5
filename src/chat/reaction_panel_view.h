#pragma once

#include "chat/chat_moderation_popups.h"
#include "chat/chat_utils.h"
#include "chat/client/chat_client.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>

namespace velmora::engine {
class Button;
class Image;
class Text;
} // namespace velmora::engine

namespace velmora {

class ChatRepository;

/// The panel of one message: its sender and text, five reactions that toggle the local user's own, and for another
/// user's message the mute or unmute and report buttons. "Muted", "unmuted" and "reported" are shown only once the
/// service has agreed.
class ReactionPanelView final : public engine::Component {
public:
    /// (message, reaction, score) for a reaction button.
    std::function<void(ChatMessageRef, Reactions, int)> ReactionHook;

    /// Null before the first opening.
    const ChatMessageRef& MessageData() const { return _messageData; }

    void SetupAsset();
    void OpenPanel(ChatMessageRef message);
    void ClosePanel();
    void SetReactionButtonsColor(const ChatMessage& message);
    void ResetColors();
    void OnReaction(Reactions reactionType);
    void SetMessageHook(std::function<void(ChatMessageRef, Reactions, int)> onReacted) {
        ReactionHook = std::move(onReacted);
    }

    void UpdateModerationButtons(const std::string& userId);
    void OnMuteUser(ChatMessageRef messageData);
    void OnUnmuteUser(ChatMessageRef messageData);
    void OnReportUser(ChatMessageRef messageData);
    engine::Task<> OnUserMuted(ChatMessageRef message);
    engine::Task<> OnUserUnmuted(ChatMessageRef message);
    engine::Task<> OnUserReported(ChatMessageRef message);

    void Describe(engine::Fields& f) override;

private:
    void OnStart() override { SetupAsset(); }
    void OpenModeration(ModerationType type, ChatMessageRef messageData);
    /// Shows the result only when the service agreed; a refusal is logged.
    engine::Task<> Moderate(ModerationType type, ChatMessageRef message);

    std::shared_ptr<ChatRepository> _chatRepository;
    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::Text> _username, _flavour;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _exclaim, _downvote, _upvote, _love, _lol;
    std::map<Reactions, engine::Ref<engine::Image>> _backgrounds;
    engine::Ref<engine::Button> _reportUser, _muteUnmuteUser;
    engine::Ref<ChatModerationPopupView> _chatModerationPopupView;
    engine::Ref<ChatModerationResultsPopupView> _chatModerationResultsPopupView;
    ChatMessageRef _messageData;
    bool _isLoaded = false;
};

} // namespace velmora
