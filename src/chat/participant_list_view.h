#pragma once

#include "chat/client/chat_client.h"
#include "engine/scene/component.h"

namespace velmora::engine {
class Button;
class Image;
class Text;
} // namespace velmora::engine

namespace velmora {

/// A row of the participant list.
class ParticipantView final : public engine::Component {
public:
    void SetParticipantInfo(const ChatUser& user);

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::Image> _profilePicture;
    engine::Ref<engine::Text> _participantNameText;
};

/// The members of the channel, rebuilt on each change while it is shown.
class ParticipantListView final : public engine::Component {
public:
    void PopulateParticipantList(const std::vector<ChatMember>& members);
    void OnClose();

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;

    engine::Ref<engine::RectTransform> _participantHolder;
    engine::Ref<ParticipantView> _participantView;
    engine::Ref<engine::Button> _closeButton;
};

} // namespace velmora
