/*
 * Fills the panel for one message and turns its button presses into reactions or moderation
 * requests. OpenPanel stores the message, and the handlers read it at the time of the press, so
 * most of them need wiring just once, in SetupAsset. Moderation takes two steps: a press opens the
 * question popup with the message, and the popup's answer comes back as an event that leads to
 * Moderate, which asks the chat service and then shows the result.
 */
#include "chat/reaction_panel_view.h"

#include "chat/chat_repository.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"

namespace velmora {

VELMORA_COMPONENT(ReactionPanelView);

void ReactionPanelView::Describe(engine::Fields& f) {
    f.Required("_chatRepository", _chatRepository);
    f("_avatar", _avatar)("_username", _username)("_flavour", _flavour)("_closeButton", _closeButton);
    f("_exclaim", _exclaim)("_downvote", _downvote)("_upvote", _upvote)("_love", _love)("_lol", _lol);
    f("_reportUser", _reportUser)("_muteUnmuteUser", _muteUnmuteUser);
    f("_chatModerationPopupView", _chatModerationPopupView);
    f("_chatModerationResultsPopupView", _chatModerationResultsPopupView);
}

// Start, opening and recolouring all come through here, since any of them may be the first to need
// the wiring. Without the flag a second pass would add the handlers again, and one press would
// call the hook twice.
void ReactionPanelView::SetupAsset() {
    if (_isLoaded)
        return;
    _isLoaded = true;
    const std::pair<engine::Ref<engine::Button>, Reactions> buttons[] = {{_exclaim, Reactions::Exclaim},
                                                                         {_downvote, Reactions::Downvote},
                                                                         {_upvote, Reactions::Upvote},
                                                                         {_love, Reactions::Love},
                                                                         {_lol, Reactions::Lol}};
    for (const auto& [button, reaction] : buttons) {
        // The image on the button's own object is what gets recoloured later, keyed by reaction so
        // that a message's reactions can find it.
        _backgrounds[reaction] = button->Owner().RequireComponent<engine::Image>();
        button->ClickEvent.Add(this, [this, reaction] { OnReaction(reaction); });
    }
    _closeButton->ClickEvent.Add(this, &ReactionPanelView::ClosePanel);
    _reportUser->ClickEvent.Add(this, [this] { OnReportUser(_messageData); });
    _chatModerationPopupView->MuteUser.Add(this, &ReactionPanelView::OnUserMuted);
    _chatModerationPopupView->UnmuteUser.Add(this, &ReactionPanelView::OnUserUnmuted);
    _chatModerationPopupView->ReportUser.Add(this, &ReactionPanelView::OnUserReported);
}

// The message must not be null, but its sender may be missing: the name and the picture's address
// are then empty.
void ReactionPanelView::OpenPanel(ChatMessageRef message) {
    SetupAsset();
    _messageData = message;
    const std::shared_ptr<ChatUser> sender = message->User;
    _username->SetText(sender ? sender->Name : std::string());
    _flavour->SetText(message->Text);
    ChatUtils::LoadAvatar(*this, sender ? sender->ImageUrl : std::string(), _avatar);
    SetReactionButtonsColor(*message);
    UpdateModerationButtons(sender ? sender->Id : std::string());
}

void ReactionPanelView::ClosePanel() {
    // The questions and answers about the message's sender go with it.
    _chatModerationPopupView->Owner().SetActive(false);
    _chatModerationResultsPopupView->Owner().SetActive(false);
    Owner().SetActive(false);
}

void ReactionPanelView::ResetColors() {
    for (const auto& [reaction, background] : _backgrounds)
        background->SetColor(UnreactedColor);
}

void ReactionPanelView::SetReactionButtonsColor(const ChatMessage& message) {
    SetupAsset();
    // Everything is cleared first, so a reaction since taken off, or one belonging to the message
    // shown before, loses its tint. Without a connection the buttons stay that way.
    ResetColors();
    if (!_chatRepository->IsConnected())
        return;
    for (const ChatReaction& reaction : message.OwnReactions) {
        // A reaction type that has no button here is passed over.
        if (const auto background = _backgrounds.find(ChatUtils::ParseReaction(reaction.Type));
            background != _backgrounds.end())
            background->second->SetColor(MyReactionsColor);
    }
}

void ReactionPanelView::OnReaction(Reactions reactionType) {
    // The hook gets the same call whether the press puts the reaction on or takes it off; that is
    // not decided here. The score is 1 either way.
    if (_messageData && ReactionHook)
        ReactionHook(_messageData, reactionType, 1);
}

// Moderation

void ReactionPanelView::UpdateModerationButtons(const std::string& userId) {
    const bool isOwn = userId == _chatRepository->StreamUserId();
    _muteUnmuteUser->Owner().SetActive(!isOwn);
    _reportUser->Owner().SetActive(!isOwn);
    // The mute handler may stay on the hidden button, as the next call for another user replaces
    // it before showing matters.
    if (isOwn)
        return;
    // This button has two meanings, so the old handler goes before the new one comes; otherwise a
    // muted user's panel opened after an unmuted one's would ask both questions at one press. The
    // mute state is read here, so the button keeps its meaning until the next call.
    _muteUnmuteUser->ClickEvent.RemoveAll(this);
    const bool muted = _chatRepository->IsMuted(userId);
    engine::LogInfo("User with ID {} is {}muted.", userId, muted ? "" : "not ");
    if (muted)
        _muteUnmuteUser->ClickEvent.Add(this, [this] { OnUnmuteUser(_messageData); });
    else
        _muteUnmuteUser->ClickEvent.Add(this, [this] { OnMuteUser(_messageData); });
}

void ReactionPanelView::OpenModeration(ModerationType type, ChatMessageRef messageData) {
    _chatModerationPopupView->Owner().SetActive(true);
    _chatModerationPopupView->OpenPopup(type, std::move(messageData));
}

void ReactionPanelView::OnMuteUser(ChatMessageRef messageData) {
    OpenModeration(ModerationType::Mute, std::move(messageData));
}

void ReactionPanelView::OnUnmuteUser(ChatMessageRef messageData) {
    OpenModeration(ModerationType::Unmute, std::move(messageData));
}

void ReactionPanelView::OnReportUser(ChatMessageRef messageData) {
    OpenModeration(ModerationType::Report, std::move(messageData));
}

engine::Task<> ReactionPanelView::OnUserMuted(ChatMessageRef message) {
    return Moderate(ModerationType::Mute, std::move(message));
}

engine::Task<> ReactionPanelView::OnUserUnmuted(ChatMessageRef message) {
    return Moderate(ModerationType::Unmute, std::move(message));
}

engine::Task<> ReactionPanelView::OnUserReported(ChatMessageRef message) {
    return Moderate(ModerationType::Report, std::move(message));
}

engine::Task<> ReactionPanelView::Moderate(ModerationType type, ChatMessageRef message) {
    // Holding the client here keeps it alive until the answer comes, even if the repository lets
    // go of it during the wait.
    const std::shared_ptr<IChatClient> client = _chatRepository->Client();
    // The question closes before the checks and the request, so it goes away even when there is
    // nothing to send.
    _chatModerationPopupView->Owner().SetActive(false);
    if (!client || !message || !message->User)
        co_return;
    // A copy, because the name of the user is needed again for the log after the wait, when the
    // message may hold other data.
    const std::string userId = message->User->Id;
    try {
        switch (type) {
        case ModerationType::Mute: co_await client->MuteUserAsync(userId); break;
        case ModerationType::Unmute: co_await client->UnmuteUserAsync(userId); break;
        case ModerationType::Report: co_await client->FlagUserAsync(userId); break;
        }
    } catch (const std::exception& error) {
        engine::LogError("The chat service refused to {} user {}: {}",
                         type == ModerationType::Report ? "report"
                         : type == ModerationType::Mute ? "mute"
                                                        : "unmute",
                         userId, error.what());
        co_return;
    }
    // A chat that closed meanwhile shows no answer over what came next.
    if (!Owner().IsActiveSelf())
        co_return;
    _chatModerationResultsPopupView->Owner().SetActive(true);
    _chatModerationResultsPopupView->OpenPopup(type, message);
}

} // namespace velmora
