/*
 * Fills two moderation popups with the sender's name and the text for the kind of action. The
 * asking view wires its confirm button anew at each opening, to raise the one event of that kind
 * with the message; cancel and close only deactivate the popup's object. Neither `OpenPopup`
 * activates it.
 */
#include "chat/chat_moderation_popups.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/text/markup.h"

namespace velmora {

VELMORA_COMPONENT(ChatModerationPopupView);
VELMORA_COMPONENT(ChatModerationResultsPopupView);

std::string ModerationBodyText(const std::string& username, const std::string& bodyText) {
    return "<b>@" + engine::Literal(username) + "</b> " + bodyText;
}

namespace {

// A message without a user gives an empty name, so the body then begins with a bare "@".
std::string SenderName(const ChatMessageRef& message) {
    return message && message->User ? message->User->Name : std::string();
}

} // namespace

void ChatModerationPopupView::Describe(engine::Fields& f) {
    f("_body", _body)("_confirmButton", _confirmButton)("_cancelButton", _cancelButton);
    f("_confirmButtonText", _confirmButtonText);
}

void ChatModerationPopupView::OnCreate() {
    _cancelButton->ClickEvent.Add(this, &ChatModerationPopupView::OnCancel);
}

void ChatModerationPopupView::OpenPopup(ModerationType moderationType, ChatMessageRef messageData) {
    // Each opening adds its own handler. Without this, confirming a second message would raise the
    // event for the first one too.
    _confirmButton->ClickEvent.RemoveAll(this);
    const char* body = nullptr;
    const char* button = nullptr;
    engine::Event<ChatMessageRef>* confirmed = nullptr;
    switch (moderationType) {
    case ModerationType::Mute: body = OnMuteBodyText, button = "mute", confirmed = &MuteUser; break;
    case ModerationType::Unmute: body = OnUnmuteBodyText, button = "unmute", confirmed = &UnmuteUser; break;
    case ModerationType::Report: body = OnReportBodyText, button = "report", confirmed = &ReportUser; break;
    }
    // A value outside the enum leaves the old texts, with no handler of this view on the confirm
    // button.
    if (!confirmed)
        return;
    // The message is captured by value, so the handler holds it until the next opening;
    // `confirmed` points to an event of this view.
    _confirmButton->ClickEvent.Add(this, [confirmed, messageData] { confirmed->Raise(messageData); });
    _body->SetText(ModerationBodyText(SenderName(messageData), body));
    _confirmButtonText->SetText(button);
}

void ChatModerationPopupView::OnCancel() {
    Owner().SetActive(false);
}

void ChatModerationResultsPopupView::Describe(engine::Fields& f) {
    f("_body", _body)("_closeButton", _closeButton);
}

void ChatModerationResultsPopupView::OnCreate() {
    _closeButton->ClickEvent.Add(this, &ChatModerationResultsPopupView::OnClose);
}

void ChatModerationResultsPopupView::OpenPopup(ModerationType moderationType, const ChatMessageRef& messageData) {
    const char* body = moderationType == ModerationType::Mute     ? OnMutedBodyText
                       : moderationType == ModerationType::Unmute ? OnUnmutedBodyText
                       : moderationType == ModerationType::Report ? OnReportedBodyText
                                                                  : nullptr;
    if (body)
        _body->SetText(ModerationBodyText(SenderName(messageData), body));
}

void ChatModerationResultsPopupView::OnClose() {
    Owner().SetActive(false);
}

} // namespace velmora
