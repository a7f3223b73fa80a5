#pragma once

#include "chat/client/chat_client.h"
#include "engine/scene/component.h"

namespace velmora::engine {
class Button;
class Text;
} // namespace velmora::engine

namespace velmora {

enum class ModerationType { Mute, Unmute, Report };

/// Asks before a mute, an unmute or a report. Its confirm button raises exactly one of the three events, once for
/// each opening.
class ChatModerationPopupView final : public engine::Component {
public:
    static constexpr const char* OnMuteBodyText = "will be muted and you will not receive messages from this user.";
    static constexpr const char* OnUnmuteBodyText = "will be unmuted and you will receive messages from this user.";
    static constexpr const char* OnReportBodyText = "will be reported to our moderators for inappropriate behaviour.";

    engine::Event<ChatMessageRef> MuteUser, UnmuteUser, ReportUser;

    void OpenPopup(ModerationType moderationType, ChatMessageRef messageData);
    void OnCancel();

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _body, _confirmButtonText;
    engine::Ref<engine::Button> _confirmButton, _cancelButton;
};

/// Tells what the service did.
class ChatModerationResultsPopupView final : public engine::Component {
public:
    static constexpr const char* OnMutedBodyText = "has been muted. You will not receive any message from this user.";
    static constexpr const char* OnUnmutedBodyText = "has been unmute. You will receive messages from this user";
    static constexpr const char* OnReportedBodyText = "has been reported for inappropriate behaviour.";

    void OpenPopup(ModerationType moderationType, const ChatMessageRef& messageData);
    void OnClose();

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _body;
    engine::Ref<engine::Button> _closeButton;
};

/// "<b>@name</b> text", with the name shown as it was typed.
std::string ModerationBodyText(const std::string& username, const std::string& bodyText);

} // namespace velmora
