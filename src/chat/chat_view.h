#pragma once

#include "chat/chat_utils.h"
#include "chat/client/chat_client.h"
#include "chat/message_views.h"
#include "chat/own_reactions.h"
#include "core/global_event_service.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "model/wire/gallery_instance_dto.h"
#include "ui/popups/card_slot.h"

#include <map>
#include <optional>

namespace velmora::engine {
class Button;
class InputField;
class Text;
} // namespace velmora::engine

namespace velmora {

class ChatRepository;
class GalleryInstancesData;
class IGalleryBackendRepository;
class IGallerySceneStateController;
class KeyboardShifter;
class ParticipantListView;
class ReactionPanelView;
class ScrollViewController;

enum class ChatType { None, Ghost, Active };
enum class ChatVisibilityStatus { On, Off };

class IChatView : public virtual engine::Object {
public:
    virtual void InitializeChat(std::string galleryId, std::string streamApiKey) = 0;
    virtual void ToggleChatView(ChatType chatType) = 0;
    virtual void OnMessagesPopulated(std::vector<ChatMessageRef> list) = 0;
    virtual void OnClientConnected(std::shared_ptr<ChatLocalUser> localUserData) = 0;
    virtual void OnClientConnectionChanged(ChatConnectionState previous, ChatConnectionState current) = 0;
    virtual void OnChatReady(ChatChannelRef channel) = 0;
    virtual void OnReactedPressed(ChatMessageRef message, Reactions reactionType, int score) = 0;
    virtual void OnMessageReceived(ChatChannelRef channel, ChatMessageRef message) = 0;
    virtual void OnMessageDeleted(ChatChannelRef channel, ChatMessageRef message, bool isHardDelete) = 0;
    virtual void OnReactionAdded(ChatChannelRef channel, ChatMessageRef message, ChatReaction reaction) = 0;
    virtual void OnReactionRemoved(ChatChannelRef channel, ChatMessageRef message, ChatReaction reaction) = 0;
    virtual void OnWatcherAdded(ChatChannelRef channel, std::shared_ptr<ChatUser> user) = 0;
    virtual void OnWatcherRemoved(ChatChannelRef channel, std::shared_ptr<ChatUser> user) = 0;
    virtual void OnMemberAdded(ChatChannelRef channel, ChatMember member) = 0;
    virtual void OnMemberRemoved(ChatChannelRef channel, ChatMember member) = 0;
};

/// The chat of every visit, one component for the whole run: a compact overlay of recent lines with a one-line
/// input (ghost), or the full panel (active). It hides for each gallery load, and shows once the gallery's metadata
/// enables the chat and the channel is ready. The full panel is a window among the cards of the UI layout that holds
/// the chat: it opens only when the card slot lets it, and then claims the HUD's lock.
class ChatView final : public engine::Component,
                       public engine::IInjectable,
                       public IChatView,
                       public ILockPanelItem,
                       public ICard {
public:
    static constexpr const char* CharacterLimitReachedMessage = "Character limit of 255 has been reached!";
    static constexpr size_t MaxCharacterCount = 255;

    void ItemPopped() override {}

    void InitializeChat(std::string galleryId, std::string streamApiKey) override;
    void ToggleChatView(ChatType chatType) override;
    void SwitchToGhost();
    /// Whether the full chat opened: the card that is up may close first, or refuse it.
    engine::Task<bool> SwitchToActiveChat();
    void CloseAllChat();

    CardRole Role() const override { return CardRole::Window; }
    /// Goes back to the compact chat.
    engine::Task<> GiveWayAsync(engine::CancellationToken) override;
    void SetChatVisibility(ChatVisibilityStatus status);
    void ToggleChatVisibility();
    ChatVisibilityStatus VisibilityStatus() const { return _currentVisibilityStatus; }
    bool IsChatEnabled() const { return _cachedMetaDTO && _cachedMetaDTO->ChatEnabled; }

    void OnMessagesPopulated(std::vector<ChatMessageRef> list) override;
    void OnClientConnected(std::shared_ptr<ChatLocalUser> localUserData) override;
    void OnClientConnectionChanged(ChatConnectionState previous, ChatConnectionState current) override;
    void OnChatReady(ChatChannelRef channel) override;
    void OnReactedPressed(ChatMessageRef message, Reactions reactionType, int score) override;
    void OnMessageReceived(ChatChannelRef channel, ChatMessageRef message) override;
    void OnMessageDeleted(ChatChannelRef channel, ChatMessageRef message, bool isHardDelete) override;
    void OnReactionAdded(ChatChannelRef channel, ChatMessageRef message, ChatReaction reaction) override;
    void OnReactionRemoved(ChatChannelRef channel, ChatMessageRef message, ChatReaction reaction) override;
    void OnWatcherAdded(ChatChannelRef channel, std::shared_ptr<ChatUser> user) override;
    void OnWatcherRemoved(ChatChannelRef channel, std::shared_ptr<ChatUser> user) override;
    void OnMemberAdded(ChatChannelRef channel, ChatMember member) override;
    void OnMemberRemoved(ChatChannelRef channel, ChatMember member) override;

    void OnChatInputUpdated(std::string text);
    void OnChatInputFieldSubmitted(std::string text);
    bool CheckIfMyUserHasAlreadySentThisReaction(const ChatMessage& message, const std::string& reactionType) const;
    /// Neither waits.
    void RemoveReaction(const ChatMessage& message, const std::string& reactionType);
    void AddReaction(const ChatMessage& message, const std::string& reactionType, int score);

    void Inject(engine::Container& container) override { container.Call(this, &ChatView::Construct); }
    void Describe(engine::Fields& f) override;

private:
    void Construct(IGalleryBackendRepository& galleryBackendRepository, GlobalEventService& globalEventService,
                   IGallerySceneStateController& gallerySceneStateController);
    /// The chat's views go with the visit, so that they are not drawn over what the host opens next.
    void OnExitGallery();
    /// Takes the chat off the screen, and gives the HUD back if the full chat covered it: at the exit, and when the
    /// service has taken the chat away.
    void HideChat();
    void OnStart() override;
    void RegisterEvents();
    /// Only while the visit of `visit` lasts: a metadata reading that outlives it connects nothing.
    engine::Task<> ConnectIfEnabledAsync(std::string galleryId, std::string streamApiKey,
                                         engine::CancellationToken visit);
    engine::Task<> ToggleChatUI();
    engine::Task<> FetchGalleryMetadata();
    /// Hides the chat while the snapshot is framed, and keeps its visibility for afterwards.
    void OnSnapshotFramingChanged(bool isFraming);

    bool IsMessageFromMutedUser(const std::string& senderId) const;
    void CreateMessageView(const ChatMessageRef& message);
    void CreateGhostMessageView(const ChatMessage& message);
    void CreateEventMessages(const std::string& userName, ChatEventMessage chatEventMessage);
    void WireRow(MessageView& row);
    void CleanupMessagesList();
    void UpdateMembersCount(const IChatChannel& channel);
    void OnParticipantList();
    void OnOpenRectionsPanel(const MessageView& row);
    void OnCloseReactionsPanel();
    engine::Task<> OnGhostChatInputFieldSelected();
    /// Also the panels over its list.
    void CloseFullChat();
    void ShowFullChat();
    /// Of the UI layout that holds the chat, if any.
    engine::Ref<CardSlot> Cards();
    void ResetInputField();

    std::map<std::string, engine::Ref<MessageView>> _messageList;
    OwnReactions _ownReactions;
    IGalleryBackendRepository* _galleryBackendRepository = nullptr;
    GlobalEventService* _globalEventService = nullptr;
    IGallerySceneStateController* _sceneState = nullptr;
    std::shared_ptr<GalleryInstancesData> _galleryInstancesData;
    std::shared_ptr<ChatRepository> _chatRepository;
    engine::Ref<MessageView> _chatMessageTemplate, _eventMessageTemplate;
    engine::Ref<engine::RectTransform> _messageViewRoot;
    engine::Ref<engine::SceneObject> _chatRoot;
    engine::Ref<ReactionPanelView> _reactionPanelView;
    engine::Ref<engine::RectTransform> _chatPanel;
    engine::Ref<engine::InputField> _chatInputField;
    engine::Ref<engine::Text> _characterCountText;
    engine::Ref<engine::Button> _sendMessageButton, _closeChatButton;
    engine::Ref<engine::SceneObject> _ghostChatPanel;
    engine::Ref<engine::InputField> _ghostInputField;
    engine::Ref<GhostMessageView> _ghostMessageTemplate;
    engine::Ref<engine::RectTransform> _ghostMessageViewRoot;
    engine::Ref<engine::SceneObject> _raycastBlocker, _ghostRaycastBlocker;
    engine::Ref<engine::Text> _galleryTitle, _numberOfParticipantsText;
    engine::Ref<engine::Button> _participantsInChatButton;
    engine::Ref<ParticipantListView> _participantListView;
    std::optional<MetadataDto> _cachedMetaDTO;
    engine::Ref<KeyboardShifter> _keyboardShifter;
    engine::Ref<ScrollViewController> _scrollViewController;
    ChatVisibilityStatus _currentVisibilityStatus = ChatVisibilityStatus::Off;
    bool _isGivingWay = false;
};

} // namespace velmora
