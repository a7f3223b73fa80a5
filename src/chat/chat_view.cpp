/*
 * Shows a gallery's chat in two forms, a compact ghost chat and a full panel, and passes what the
 * user types and presses to the chat repository. Opening a gallery fetches its metadata and, only
 * where chat is enabled, starts the connection; the repository's ready event then brings up the
 * ghost chat. Messages, deletions and reactions come back as repository events and find their rows
 * through a map keyed by message id. The full panel claims the layout's card slot before it shows
 * and releases it when it closes. State must be checked again after a wait, since the visit may
 * have ended meanwhile.
 */
#include "chat/chat_view.h"

#include "backend/record_data.h"
#include "bridge/gallery_scene_state_controller.h"
#include "chat/chat_repository.h"
#include "chat/keyboard_shifter.h"
#include "chat/participant_list_view.h"
#include "chat/reaction_panel_view.h"
#include "chat/scroll_view_controller.h"
#include "engine/async/wait.h"
#include "engine/base/enum.h"
#include "engine/canvas/button.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "model/gallery_backend_repository.h"
#include "ui/layout/ui_layout_actor.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(ChatView);

namespace {

std::string UserName(const std::shared_ptr<ChatUser>& user) {
    return user ? user->Name : std::string();
}

void DestroyChildren(engine::RectTransform& parent) {
    // Walks a copy of the child list, so that changes to the hierarchy cannot disturb the loop.
    for (engine::Transform* child : std::vector(parent.Children())) {
        // Out of the layout at once; gone at the frame's end.
        child->Owner().SetActive(false);
        child->Owner().Destroy();
    }
}

} // namespace

void ChatView::Describe(engine::Fields& f) {
    f.Required("_galleryInstancesData", _galleryInstancesData).Required("_chatRepository", _chatRepository);
    // Without an event template, `CreateEventMessages` builds its rows from the chat message
    // template.
    f("_chatMessageTemplate", _chatMessageTemplate).Optional("_eventMessageTemplate", _eventMessageTemplate);
    f("_messageViewRoot", _messageViewRoot)("_chatRoot", _chatRoot)("_reactionPanelView", _reactionPanelView);
    f("_chatPanel", _chatPanel)("_chatInputField", _chatInputField)("_characterCountText", _characterCountText);
    f("_sendMessageButton", _sendMessageButton)("_closeChatButton", _closeChatButton);
    f("_ghostChatPanel", _ghostChatPanel)("_ghostInputField", _ghostInputField);
    f("_ghostMessageTemplate", _ghostMessageTemplate)("_ghostMessageViewRoot", _ghostMessageViewRoot);
    f("_raycastBlocker", _raycastBlocker)("_ghostRaycastBlocker", _ghostRaycastBlocker);
    f("_galleryTitle", _galleryTitle)("_numberOfParticipantsText", _numberOfParticipantsText);
    f("_participantsInChatButton", _participantsInChatButton)("_participantListView", _participantListView);
    f("_keyboardShifter", _keyboardShifter)("_scrollViewController", _scrollViewController);
}

void ChatView::Construct(IGalleryBackendRepository& galleryBackendRepository, GlobalEventService& globalEventService,
                         IGallerySceneStateController& gallerySceneStateController) {
    _galleryBackendRepository = &galleryBackendRepository;
    _globalEventService = &globalEventService;
    _sceneState = &gallerySceneStateController;
    // The exit handler is attached at injection; the remaining events are attached in `OnStart`.
    gallerySceneStateController.ExitGallery.Add(this, &ChatView::OnExitGallery);
}

void ChatView::OnExitGallery() {
    HideChat();
    _ownReactions.Forget();
}

// Serves both a gallery exit and a lost chat. The panel has to be tested before `CloseAllChat`,
// which deactivates it and sends no closed event of its own.
void ChatView::HideChat() {
    // The HUD panels must not stay locked out by a full chat that is gone.
    if (_chatPanel->Owner().IsActiveSelf())
        _globalEventService->TriggerOnChatClosed(*this);
    CloseAllChat();
    SetChatVisibility(ChatVisibilityStatus::Off);
}

void ChatView::OnStart() {
    RegisterEvents();
}

void ChatView::RegisterEvents() {
    _galleryBackendRepository->InitializeChatEvent.Add(this, &ChatView::InitializeChat);
    _globalEventService->OnHideButtonClicked.Add(this, &ChatView::ToggleChatUI);
    _globalEventService->OnSnapshotFramingChanged.Add(this, &ChatView::OnSnapshotFramingChanged);

    ChatRepository& repository = *_chatRepository;
    repository.MessageReceived.Add(this, &ChatView::OnMessageReceived);
    repository.MessageDeleted.Add(this, &ChatView::OnMessageDeleted);
    repository.ReactionAdded.Add(this, &ChatView::OnReactionAdded);
    repository.ReactionRemoved.Add(this, &ChatView::OnReactionRemoved);
    repository.WatcherAdded.Add(this, &ChatView::OnWatcherAdded);
    repository.WatcherRemoved.Add(this, &ChatView::OnWatcherRemoved);
    repository.MemberAdded.Add(this, &ChatView::OnMemberAdded);
    repository.MemberRemoved.Add(this, &ChatView::OnMemberRemoved);
    repository.ClientConnected.Add(this, &ChatView::OnClientConnected);
    repository.ClientConnectionChanged.Add(this, &ChatView::OnClientConnectionChanged);
    repository.ChatReady.Add(this, &ChatView::OnChatReady);
    repository.ChatLost.Add(this, &ChatView::HideChat);
    repository.MessagesPopulated.Add(this, &ChatView::OnMessagesPopulated);

    // Reads the field at the moment of the click. If the deselect has already sent the text and
    // emptied the field, the blank text found here sends nothing.
    _sendMessageButton->ClickEvent.Add(this, [this] { OnChatInputFieldSubmitted(_chatInputField->GetText()); });
    _closeChatButton->ClickEvent.Add(this, &ChatView::SwitchToGhost);
    // Presses in the reaction panel take the same path as presses on a row's chips, so both toggle
    // by the same rule.
    _reactionPanelView->SetMessageHook([this](ChatMessageRef message, Reactions type, int score) {
        OnReactedPressed(std::move(message), type, score);
    });
    _chatInputField->SelectEvent.Add(this, [this] { _keyboardShifter->OpenKeyboard(); });
    _chatInputField->SubmitEvent.Add(this, &ChatView::OnChatInputFieldSubmitted);
    // Losing the focus sends the text just as a submit does. Whichever comes first empties the
    // field.
    _chatInputField->DeselectEvent.Add(this, &ChatView::OnChatInputFieldSubmitted);
    _chatInputField->ValueChangedEvent.Add(this, &ChatView::OnChatInputUpdated);
    _ghostInputField->SelectEvent.Add(this, &ChatView::OnGhostChatInputFieldSelected);
    _participantsInChatButton->ClickEvent.Add(this, &ChatView::OnParticipantList);
}

// A gallery's chat

void ChatView::InitializeChat(std::string galleryId, std::string streamApiKey) {
    // The former gallery's panels and remembered reactions go before anything is awaited, so none
    // of them shows while the new metadata is fetched.
    SetChatVisibility(ChatVisibilityStatus::Off);
    CloseAllChat();
    _ownReactions.Forget();
    // The visit token is taken here, before the fetch, so that it belongs to the visit that asked
    // and not to one begun during the wait.
    ConnectIfEnabledAsync(std::move(galleryId), std::move(streamApiKey), _sceneState->VisitToken()).Forget();
}

engine::Task<> ChatView::ConnectIfEnabledAsync(std::string galleryId, std::string streamApiKey,
                                               engine::CancellationToken visit) {
    co_await FetchGalleryMetadata();
    // The visit may have ended during the fetch; connecting then would join the chat of a gallery
    // already left.
    if (visit.IsCanceled() || !IsChatEnabled())
        co_return;
    // The connection is not awaited. The root turns on at once, but the ghost panel under it stays
    // inactive until `OnChatReady`.
    _chatRepository->BeginLivestreamConnectionAsync(std::move(galleryId), std::move(streamApiKey), visit).Forget();
    SetChatVisibility(ChatVisibilityStatus::On);
}

// A missing reply clears the cached metadata, so that a former gallery's data is not kept. Callers
// await this before they ask `IsChatEnabled`.
engine::Task<> ChatView::FetchGalleryMetadata() {
    const std::shared_ptr<GalleryInstancesApiDto> reply = co_await _galleryInstancesData->GetDto();
    _cachedMetaDTO = reply ? reply->Metadata : std::nullopt;
}

// The metadata is fetched anew for each press. The toggle works on the visibility status as it
// stands after the fetch, not as it was at the press.
engine::Task<> ChatView::ToggleChatUI() {
    const engine::CancellationToken visit = _sceneState->VisitToken();
    co_await FetchGalleryMetadata();
    if (!visit.IsCanceled() && IsChatEnabled())
        ToggleChatVisibility();
}

void ChatView::OnChatReady(ChatChannelRef channel) {
    // Each completed join starts in the ghost chat, whatever was open before.
    SwitchToGhost();
    UpdateMembersCount(*channel);
    _galleryTitle->SetText(_chatRepository->GalleryOwnerName() + "'s gallery");
    _characterCountText->SetText("0 / " + std::to_string(MaxCharacterCount));
}

// Modes and visibility

void ChatView::ToggleChatView(ChatType chatType) {
    switch (chatType) {
    case ChatType::None: return CloseAllChat();
    case ChatType::Ghost: return SwitchToGhost();
    // Only this mode may have to wait, for the card slot. Its result is dropped here; a refusal
    // leaves the ghost chat as it was.
    case ChatType::Active: SwitchToActiveChat().Forget(); return;
    }
}

// Closing the full chat also releases the card slot. The closed event is sent even if the full
// chat was not open, as happens when a join completes.
void ChatView::SwitchToGhost() {
    CloseFullChat();
    _ghostChatPanel->SetActive(true);
    _ghostRaycastBlocker->SetActive(true);
    _globalEventService->TriggerOnChatClosed(*this);
}

// Gives up the card slot by falling back to the ghost chat, since `CloseFullChat` releases it on
// the way. Nothing here suspends, so the token is not needed.
engine::Task<> ChatView::GiveWayAsync(engine::CancellationToken) {
    if (_chatPanel->Owner().IsActiveSelf())
        SwitchToGhost();
    co_return;
}

// Looks up the parent layout on each call. Null means that there is no layout above, and callers
// then go on without a claim.
engine::Ref<CardSlot> ChatView::Cards() {
    const engine::Ref<UILayoutActor> layout = Owner().GetComponentInParent<UILayoutActor>();
    return layout ? engine::Ref<CardSlot>(&layout->Cards()) : nullptr;
}

// Gives true only when the full chat has been shown by this call. It opens from the ghost chat
// alone: the ghost panel and the root must both still be active once the slot is claimed.
engine::Task<bool> ChatView::SwitchToActiveChat() {
    const engine::CancellationToken visit = _sceneState->VisitToken();
    if (const engine::Ref<CardSlot> cards = Cards())
        if (!co_await cards->ClaimAsync(this, visit))
            co_return false;
    // The visit, or the chat's channel, may have gone while the card that was up closed.
    if (visit.IsCanceled() || !_ghostChatPanel->IsActiveSelf() || !_chatRoot->IsActiveSelf()) {
        // Hands the claim back unless the full panel is up. With two quick presses, the first
        // shows the panel and turns the ghost off; the second then fails the ghost test and must
        // not release the slot that the open panel holds.
        if (const engine::Ref<CardSlot> cards = Cards(); cards && !_chatPanel->Owner().IsActiveSelf())
            cards->Release(*this);
        co_return false;
    }
    ShowFullChat();
    co_return true;
}

void ChatView::ShowFullChat() {
    // The full chat covers the HUD, also what was put on its layer after the chat, such as the room's scroll bar.
    Owner().Transform().SetAsLastSibling();
    _chatPanel->Owner().SetActive(true);
    _closeChatButton->Owner().SetActive(true);
    _ghostChatPanel->SetActive(false);
    _raycastBlocker->SetActive(true);
    // Both blockers are on under the full chat. `CloseFullChat` turns off only `_raycastBlocker`,
    // and `CloseAllChat` turns off this one too.
    _ghostRaycastBlocker->SetActive(true);
    _globalEventService->TriggerOnChatOpened(*this);
}

// Leaves the root and the stored visibility status alone; `SetChatVisibility` handles those. It
// also sends no closed event, so a caller that needs one must send it.
void ChatView::CloseAllChat() {
    CloseFullChat();
    _ghostChatPanel->SetActive(false);
    _ghostRaycastBlocker->SetActive(false);
}

// Also runs when the full chat is not open, as at the start of a gallery, so the steps here, the
// slot's release included, must bear being repeated.
void ChatView::CloseFullChat() {
    _participantListView->Owner().SetActive(false);
    _reactionPanelView->ClosePanel();
    _chatPanel->Owner().SetActive(false);
    _closeChatButton->Owner().SetActive(false);
    _raycastBlocker->SetActive(false);
    if (const engine::Ref<CardSlot> cards = Cards())
        cards->Release(*this);
}

// Framing a snapshot hides the root without changing the stored status. With the status On,
// framing turns the root off and its end turns it on again; if the chat is toggled Off meanwhile,
// the root stays off afterwards.
void ChatView::SetChatVisibility(ChatVisibilityStatus status) {
    _chatRoot->SetActive(status == ChatVisibilityStatus::On && !_isGivingWay);
    _currentVisibilityStatus = status;
}

void ChatView::OnSnapshotFramingChanged(bool isFraming) {
    _isGivingWay = isFraming;
    // Applies the stored status again, now with the new framing flag.
    SetChatVisibility(_currentVisibilityStatus);
}

void ChatView::ToggleChatVisibility() {
    SetChatVisibility(_currentVisibilityStatus == ChatVisibilityStatus::Off ? ChatVisibilityStatus::On
                                                                            : ChatVisibilityStatus::Off);
}

engine::Task<> ChatView::OnGhostChatInputFieldSelected() {
    // While the backpack window is loading, the slot is not even asked for, and the selection is
    // given up below.
    if (!_globalEventService->BackpackWindowCurrentlyLoading() && co_await SwitchToActiveChat()) {
        // Moves the focus from the compact input to the full one, whose select event opens the
        // keyboard.
        _chatInputField->Select();
        co_return;
    }
    // The compact input only opens the full chat: refused, it must not stay selected, with the keyboard up. A refusal
    // comes within the selection, which cannot be given up before the next frame.
    co_await engine::NextFrame();
    // The view may be gone after the frame, hence the test of the ref. A selection that has moved
    // elsewhere by then is left alone.
    if (_ghostInputField && _ghostInputField->IsSelected())
        engine::EventSystem::Current().SetSelected(nullptr);
}

// Input

void ChatView::OnChatInputUpdated(std::string text) {
    // Length is counted in UTF-16 units, so a character outside the basic plane, such as many
    // emoji, counts as two. The counter below uses the same measure.
    if (engine::Utf16Length(text) > MaxCharacterCount) {
        // Cut between two characters, never inside one.
        _chatInputField->SetText(engine::TruncateUtf16(text, MaxCharacterCount));
        // Written after `SetText`, so that the limit message stands even if the cut text raises
        // another change and writes its own count.
        _characterCountText->SetText(CharacterLimitReachedMessage);
        return;
    }
    _characterCountText->SetText(std::to_string(engine::Utf16Length(text)) + " / " + std::to_string(MaxCharacterCount));
}

// The field is emptied without waiting for the send, whose message comes back through
// `OnMessageReceived`. Blank text is kept in the field and not sent, but the panel's position is
// reset either way.
void ChatView::OnChatInputFieldSubmitted(std::string text) {
    if (!engine::IsBlank(text)) {
        _chatRepository->SendMessage(std::move(text));
        ResetInputField();
    }
    _keyboardShifter->ResetChatPanelPosition();
}

void ChatView::ResetInputField() {
    _chatInputField->SetText({});
}

// The lists

bool ChatView::IsMessageFromMutedUser(const std::string& senderId) const {
    return _chatRepository->IsMuted(senderId);
}

void ChatView::OnMessageReceived(ChatChannelRef, ChatMessageRef message) {
    // A message without a user is checked for muting under an empty id. An id already in the map
    // is skipped, so that a message that was also in the populated list gets no second row.
    const std::string senderId = message->User ? message->User->Id : std::string();
    if (IsMessageFromMutedUser(senderId) || _messageList.contains(message->Id))
        return;
    CreateMessageView(message);
    CreateGhostMessageView(*message);
}

void ChatView::CreateMessageView(const ChatMessageRef& message) {
    const engine::Ref<MessageView> row = engine::Instantiate(_chatMessageTemplate, _messageViewRoot.Get());
    row->SetMessageData(message);
    // Later deletions and reactions find the row by this id.
    _messageList[message->Id] = row;
    WireRow(*row);
    // The local user's own message turns auto-scrolling on. This holds for messages of the
    // populated list as well, which are built through this method too.
    if (message->User && message->User->Id == _chatRepository->StreamUserId())
        _scrollViewController->AutoScrollingEnabled.Raise(true);
}

void ChatView::WireRow(MessageView& row) {
    row.OnButtonReacted.Add(this, &ChatView::OnReactedPressed);
    // The callback holds a ref and not the `row` reference, because the row may have been
    // destroyed by the time it runs.
    const engine::Ref<MessageView> shown = row;
    row.Subscribe(
        [this, shown] {
            if (shown)
                OnOpenRectionsPanel(*shown);
        },
        [this] { OnCloseReactionsPanel(); });
}

// The ghost line is not entered in `_messageList`; this class removes ghost lines only all
// together, in `CleanupMessagesList`.
void ChatView::CreateGhostMessageView(const ChatMessage& message) {
    const engine::Ref<GhostMessageView> line = engine::Instantiate(_ghostMessageTemplate, _ghostMessageViewRoot.Get());
    line->SetGhostMessageData(message);
}

// Puts a joined or left line in both lists. Neither is entered in `_messageList`, as there is no
// message id to find it by, so deletions and reactions never reach them.
void ChatView::CreateEventMessages(const std::string& userName, ChatEventMessage chatEventMessage) {
    const engine::Ref<GhostMessageView> line = engine::Instantiate(_ghostMessageTemplate, _ghostMessageViewRoot.Get());
    line->SetEventMessageData(userName, chatEventMessage, true);
    const engine::Ref<MessageView> row = engine::Instantiate(
        _eventMessageTemplate ? _eventMessageTemplate : _chatMessageTemplate, _messageViewRoot.Get());
    row->SetEventMessageData(userName, chatEventMessage, false);
    WireRow(*row);
}

void ChatView::CleanupMessagesList() {
    // The map goes along with the rows, so that no id still points to a destroyed one. Clearing by
    // children also removes the event lines, which the map does not know.
    _messageList.clear();
    DestroyChildren(*_messageViewRoot);
    DestroyChildren(*_ghostMessageViewRoot);
}

// Replaces whatever both lists held, event lines included, and adds rows in the order of `list`.
// Muted senders are left out, as they are for new messages.
void ChatView::OnMessagesPopulated(std::vector<ChatMessageRef> list) {
    CleanupMessagesList();
    for (const ChatMessageRef& message : list) {
        if (IsMessageFromMutedUser(message->User ? message->User->Id : std::string()))
            continue;
        CreateMessageView(message);
        CreateGhostMessageView(*message);
    }
}

void ChatView::OnMessageDeleted(ChatChannelRef, ChatMessageRef message, bool) {
    // A message may have no row, for instance because its sender was muted when it arrived.
    const auto found = _messageList.find(message->Id);
    if (found == _messageList.end())
        return;
    // The row itself may be gone already; the map entry is erased in either case.
    if (const engine::Ref<MessageView> row = found->second) {
        row->UnSubscribe();
        row->OnButtonReacted.Remove(this, &ChatView::OnReactedPressed);
        row->Owner().SetActive(false);
        row->Owner().Destroy();
    }
    _messageList.erase(found);
}

void ChatView::OnMemberAdded(ChatChannelRef channel, ChatMember member) {
    CreateEventMessages(UserName(member.User), ChatEventMessage::Joined);
    UpdateMembersCount(*channel);
}

void ChatView::OnMemberRemoved(ChatChannelRef channel, ChatMember member) {
    CreateEventMessages(UserName(member.User), ChatEventMessage::Left);
    UpdateMembersCount(*channel);
}

// The count is read from the channel each time and not kept here, so it cannot drift when an event
// is missed. An open participant list is refilled; a closed one is filled by `OnParticipantList`
// when it opens.
void ChatView::UpdateMembersCount(const IChatChannel& channel) {
    _numberOfParticipantsText->SetText(std::to_string(channel.Members().size()));
    if (_participantListView->Owner().IsActiveSelf())
        _participantListView->PopulateParticipantList(channel.Members());
}

void ChatView::OnWatcherAdded(ChatChannelRef, std::shared_ptr<ChatUser> user) {
    // Watchers are only logged. The event lines and the count follow the members.
    engine::LogInfo("OnWatcherAdded: {}", UserName(user));
}

void ChatView::OnWatcherRemoved(ChatChannelRef, std::shared_ptr<ChatUser> user) {
    engine::LogInfo("OnWatcherRemoved: {}", UserName(user));
}

void ChatView::OnClientConnected(std::shared_ptr<ChatLocalUser> localUserData) {
    // Connecting changes nothing on screen; the ghost chat waits for `OnChatReady`, after the
    // join.
    engine::LogInfo("{} has connected to the chat service", localUserData ? UserName(localUserData->User) : "");
}

void ChatView::OnClientConnectionChanged(ChatConnectionState previous, ChatConnectionState current) {
    // State changes are only logged here. The chat is taken down by `ChatLost`, which is bound to
    // `HideChat`.
    engine::LogInfo("Previous State: {} | Current State: {}", engine::EnumName(previous), engine::EnumName(current));
}

// Panels over the list

void ChatView::OnParticipantList() {
    _participantListView->Owner().SetActive(true);
    // The local copy keeps the channel alive while the list is filled. Without a joined channel
    // the panel opens but is not filled.
    if (const ChatChannelRef channel = _chatRepository->MainChannel())
        _participantListView->PopulateParticipantList(channel->Members());
}

void ChatView::OnOpenRectionsPanel(const MessageView& row) {
    // An event line has no message to react to.
    if (!row.CurrentMessage())
        return;
    _reactionPanelView->Owner().SetActive(true);
    _reactionPanelView->OpenPanel(row.CurrentMessage());
}

void ChatView::OnCloseReactionsPanel() {
    _reactionPanelView->Owner().SetActive(false);
}

// Reactions

void ChatView::OnReactionAdded(ChatChannelRef, ChatMessageRef message, ChatReaction reaction) {
    // A reaction to a message without a live row is ignored.
    const auto found = _messageList.find(message->Id);
    if (found == _messageList.end() || !found->second)
        return;
    const std::string me = _chatRepository->StreamUserId();
    // The row is told of everyone's reactions and gets the local user's id to tell its own from
    // theirs.
    found->second->OnAddReaction(message, reaction, me);
    // Only the panel that shows this very message.
    if (reaction.User && reaction.User->Id == me && _reactionPanelView->Owner().IsActiveSelf() &&
        _reactionPanelView->MessageData() && _reactionPanelView->MessageData()->Id == message->Id)
        _reactionPanelView->SetReactionButtonsColor(*message);
}

void ChatView::OnReactionRemoved(ChatChannelRef, ChatMessageRef message, ChatReaction reaction) {
    const auto found = _messageList.find(message->Id);
    if (found == _messageList.end() || !found->second)
        return;
    const std::string me = _chatRepository->StreamUserId();
    found->second->OnRemoveReaction(message, reaction, me);
    // The panel's buttons show only the local user's reactions, so another user's removal, or one
    // on a different message, leaves them alone.
    if (reaction.User && reaction.User->Id == me && _reactionPanelView->Owner().IsActiveSelf() &&
        _reactionPanelView->MessageData() && _reactionPanelView->MessageData()->Id == message->Id)
        _reactionPanelView->SetReactionButtonsColor(*message);
}

// Searches the repository's current messages by id instead of relying on the caller's object. A
// message no longer among them counts as not reacted to.
bool ChatView::CheckIfMyUserHasAlreadySentThisReaction(const ChatMessage& message,
                                                       const std::string& reactionType) const {
    const std::vector<ChatMessageRef>& messages = _chatRepository->ChatMessages();
    const auto found = std::ranges::find_if(messages, [&](const ChatMessageRef& m) { return m->Id == message.Id; });
    if (found == messages.end())
        return false;
    // The latest reactions of a busy message may no longer hold the local user's.
    return std::ranges::count((*found)->OwnReactions, reactionType, &ChatReaction::Type) > 0;
}

void ChatView::OnReactedPressed(ChatMessageRef message, Reactions reactionType, int score) {
    // Without a joined channel the press is dropped.
    const ChatChannelRef channel = _chatRepository->MainChannel();
    if (!channel || !message)
        return;
    // Own reactions are compared by their lower-case wire name, such as "love".
    const std::string name = ChatUtils::ReactionName(reactionType);
    // The chips and the panel change when the channel tells of it; until then the presses before this one count.
    if (_ownReactions.IsOn(message->Id, name, CheckIfMyUserHasAlreadySentThisReaction(*message, name)))
        RemoveReaction(*message, name);
    else
        AddReaction(*message, name, score);
}

// States the wanted end state, off, and not a toggle; the toggle has been decided in
// `OnReactedPressed`, which has also checked that there is a channel. A removal has no score to
// give, so it passes 0.
void ChatView::RemoveReaction(const ChatMessage& message, const std::string& reactionType) {
    _ownReactions.Set(_chatRepository->MainChannel(), message.Id, reactionType, false, 0);
}

// The same call with the state on and the score that came with the press.
void ChatView::AddReaction(const ChatMessage& message, const std::string& reactionType, int score) {
    _ownReactions.Set(_chatRepository->MainChannel(), message.Id, reactionType, true, score);
}

} // namespace velmora
