/*
 * Turns chat messages and member events into marked-up text, and keeps a row's reaction chips in
 * step with its message. Names and message texts pass through `engine::Literal` before they join
 * the markup, so that tags typed by a user do not act as tags. `SetMessageData` fills a row and
 * creates its first chips; `OnAddReaction` and `OnRemoveReaction` then change single chips, found
 * by kind in `_reactions`. Apart from that, a row times a held pointer in `OnUpdate` and raises
 * `OnHeldDown` once the hold is long enough.
 */
#include "chat/message_views.h"

#include "chat/reaction_button_view.h"
#include "engine/async/frame_loop.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/text/markup.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(GhostMessageView);
VELMORA_COMPONENT(MessageView);

// Any line

void BaseMessageView::Describe(engine::Fields& f) {
    f("MessageText", _messageText).Optional("SenderNameText", _senderNameText);
}

void BaseMessageView::Store(const ChatMessage& message) {
    _messageId = message.Id;
    // A message without a user is allowed and leaves the sender's id empty, just as `SenderName`
    // gives an empty name.
    _senderId = message.User ? message.User->Id : std::string();
}

std::string BaseMessageView::SenderName(const ChatMessage& message) {
    return message.User ? message.User->Name : std::string();
}

std::string BaseMessageView::SetEventMessageText(ChatEventMessage chatEventMessage) {
    switch (chatEventMessage) {
    case ChatEventMessage::Joined: return JoinedMessageText;
    case ChatEventMessage::Left: return LeftMessageText;
    case ChatEventMessage::Muted: return MutedMessageText;
    case ChatEventMessage::Reported: return ReportedMessageText;
    }
    // Reached only by a value outside the enumeration, which then shows the name alone.
    return {};
}

void BaseMessageView::SetEventMessageTextColor(ChatEventMessage chatEventMessage, bool isGhostMessage) {
    // Tested first, so a compact line is white even for a join.
    if (isGhostMessage) {
        _usernameTextColor = _messageTextColor = "white";
    } else if (chatEventMessage == ChatEventMessage::Joined) {
        _usernameTextColor = "blue";
        _messageTextColor = "black";
    } else {
        _usernameTextColor = _messageTextColor = "grey";
    }
}

void BaseMessageView::SetEventMessageData(const std::string& userName, ChatEventMessage chatEventMessage,
                                          bool isGhostMessage) {
    const std::string text = SetEventMessageText(chatEventMessage);
    // Must run before the text is put together, which reads both colours from the members.
    SetEventMessageTextColor(chatEventMessage, isGhostMessage);
    _messageText->SetText("<color=" + _usernameTextColor + "><b>" + engine::Literal(userName) +
                          "</b></color> <color=" + _messageTextColor + ">" + text + "</color>");
    if (_senderNameText)
        _senderNameText->SetText(userName);
}

// A compact line

void GhostMessageView::SetGhostMessageData(const ChatMessage& message) {
    Store(message);
    _messageText->SetText("<b>" + engine::Literal(SenderName(message)) + "</b> " + engine::Literal(message.Text));
    // The name is already part of the line, so a separate label would show it twice.
    if (_senderNameText)
        _senderNameText->SetText({});
}

// A row

void MessageView::Describe(engine::Fields& f) {
    // Without this the fields of the base, such as the text itself, would not be described for a
    // row.
    BaseMessageView::Describe(f);
    f("_reactionButton", _reactionButton)("_reactionsHolderTransform", _reactionsHolderTransform);
    f.Optional("ProfilePicture", _profilePicture);
}

void MessageView::SetMessageData(ChatMessageRef message) {
    _currentMessage = message;
    Store(*message);
    const std::string name = SenderName(*message);
    _messageText->SetText("<b>" + engine::Literal(name) + "</b><br>" + engine::Literal(message->Text));
    if (_senderNameText)
        _senderNameText->SetText(name);
    // Kept in a member so that `OnEnable` can start the load again.
    _profilePictureUrl = message->User ? message->User->ImageUrl : std::string();
    if (_profilePicture)
        ChatUtils::LoadAvatar(*this, _profilePictureUrl, _profilePicture);
    PopulateReactions(message);
}

void MessageView::OnEnable() {
    // A load stops while the row sits under an inactive panel.
    if (_profilePicture && !_profilePicture->Sprite())
        ChatUtils::LoadAvatar(*this, _profilePictureUrl, _profilePicture);
}

void MessageView::PopulateReactions(const ChatMessageRef& message) {
    for (const auto& [typeName, score] : message->ReactionScores) {
        const Reactions type = ChatUtils::ParseReaction(typeName);
        // Whatever follows a kind this module does not know is left out too.
        if (type == Reactions::None)
            break;
        // The chip has to exist before it is coloured, since `SetReactionColor` looks it up by
        // kind.
        CreateReactionObject(message, type, score);
        const auto own = std::ranges::find(message->OwnReactions, typeName, &ChatReaction::Type);
        // `OwnReactions` already tells whose it is, so the flag decides and no user id is needed.
        if (own != message->OwnReactions.end())
            SetReactionColor(*own, {}, true);
    }
}

void MessageView::CreateReactionObject(const ChatMessageRef& message, Reactions reactionType, int reactionCount) {
    // One chip for each kind, however often the service names it.
    if (const auto existing = _reactions.find(reactionType); existing != _reactions.end() && existing->second) {
        // Only the count changes here; the chip keeps its colour and its press handler.
        existing->second->SetCount(reactionCount);
        return;
    }
    // Also reached when the map still has the kind but its chip is gone; the new chip then takes
    // that entry.
    const engine::Ref<ReactionButtonView> chip = engine::Instantiate(_reactionButton, _reactionsHolderTransform.Get());
    chip->SetupReact(reactionType, reactionCount);
    // The handler holds the message that the chip was created for. A press passes on a score of 1,
    // whatever count the chip shows.
    chip->OnReactionPressed.Add(this,
                                [this, message, reactionType] { OnButtonReacted.Raise(message, reactionType, 1); });
    _reactions[reactionType] = chip;
}

void MessageView::RemoveReactionObject(Reactions react) {
    if (const auto chip = _reactions.find(react); chip != _reactions.end()) {
        // A chip that is already gone still leaves an entry, which is erased all the same.
        if (chip->second)
            chip->second->Owner().Destroy();
        _reactions.erase(chip);
    }
}

void MessageView::SetReactionColor(const ChatReaction& reaction, const std::string& myUserId, bool isMyReaction) {
    const auto chip = _reactions.find(ChatUtils::ParseReaction(reaction.Type));
    if (chip == _reactions.end() || !chip->second)
        return;
    // This only ever marks a chip as the user's own, so another person's reaction leaves that
    // colour alone. The test for an empty id keeps an unknown local user from matching a sender
    // without an id.
    if (isMyReaction || (!myUserId.empty() && reaction.User && reaction.User->Id == myUserId))
        chip->second->SetColor(ReactionOwner::Mine);
}

void MessageView::OnAddReaction(ChatMessageRef message, const ChatReaction& reaction, const std::string& myUserId) {
    _currentMessage = message;
    const Reactions type = ChatUtils::ParseReaction(reaction.Type);
    if (type == Reactions::None)
        return;
    const auto score = std::ranges::find(message->ReactionScores, reaction.Type, &std::pair<std::string, int>::first);
    // The count comes from the message, not from adding to the chip: if the message lists this
    // kind with 3, the chip shows 3. A kind that it does not list counts as 1.
    CreateReactionObject(message, type, score != message->ReactionScores.end() ? score->second : 1);
    SetReactionColor(reaction, myUserId, false);
}

void MessageView::OnRemoveReaction(ChatMessageRef message, const ChatReaction& reaction, const std::string& myUserId) {
    _currentMessage = message;
    const Reactions type = ChatUtils::ParseReaction(reaction.Type);
    const auto chip = _reactions.find(type);
    // Covers unknown kinds too, as the callers that create chips leave out `None`.
    if (chip == _reactions.end() || !chip->second)
        return;
    chip->second->DecrementCount();
    // Here the chip's own count decides, not the message's scores: at 0 the chip goes, and above
    // that it stays for the others and loses the user's colour if the reaction was theirs.
    if (chip->second->ReactionScore() <= 0)
        RemoveReactionObject(type);
    else if (reaction.User && reaction.User->Id == myUserId)
        chip->second->SetColor(ReactionOwner::Theirs);
}

// Holding

void MessageView::Subscribe(std::function<void()> reactionShow, std::function<void()> reactionHide) {
    // Comes first because it also clears the stored callbacks. It makes a second call replace the
    // handlers, where otherwise each hold would run them twice.
    UnSubscribe();
    _localReactionShow = std::move(reactionShow);
    _localReactionHide = std::move(reactionHide);
    OnHeldDown.Add(this, [this] {
        if (_localReactionShow)
            _localReactionShow();
    });
    OnPointerDownCustom.Add(this, [this] {
        if (_localReactionHide)
            _localReactionHide();
    });
}

void MessageView::UnSubscribe() {
    OnHeldDown.RemoveAll(this);
    OnPointerDownCustom.RemoveAll(this);
    _localReactionShow = nullptr;
    _localReactionHide = nullptr;
}

void MessageView::ResetTimer() {
    _isHeldDown = false;
    _currentTimer = 0;
}

void MessageView::OnPointerDown(engine::PointerEvent&) {
    _isHeldDown = true;
    // Raised at the press itself, so the hide callback runs before the same press can become a
    // hold and show the reactions.
    OnPointerDownCustom.Raise();
}

void MessageView::OnPointerUp(engine::PointerEvent&) {
    // A release before the limit ends the hold, and the next press counts from zero.
    ResetTimer();
}

void MessageView::OnUpdate() {
    if (!_isHeldDown)
        return;
    _currentTimer += engine::Time::Delta();
    if (_currentTimer > HoldDownTimer) {
        // Ends the hold before the event, so that one press raises it once and not again in later
        // frames.
        ResetTimer();
        OnHeldDown.Raise();
    }
}

} // namespace velmora
