/*
 * Fills the list of a channel's members. Each call to PopulateParticipantList empties the holder
 * and makes one row per member from the row template, and each row then sets its own name and
 * picture. The close button only hides the list, so its rows stay until the next call.
 */
#include "chat/participant_list_view.h"

#include "chat/chat_utils.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"

namespace velmora {

VELMORA_COMPONENT(ParticipantView);
VELMORA_COMPONENT(ParticipantListView);

void ParticipantView::Describe(engine::Fields& f) {
    f("_profilePicture", _profilePicture)("_participantNameText", _participantNameText);
}

void ParticipantView::SetParticipantInfo(const ChatUser& user) {
    _participantNameText->SetText(user.Name);
    ChatUtils::LoadAvatar(*this, user.ImageUrl, _profilePicture);
}

void ParticipantListView::Describe(engine::Fields& f) {
    f("_participantHolder", _participantHolder)("_participantView", _participantView)("_closeButton", _closeButton);
}

void ParticipantListView::OnCreate() {
    _closeButton->ClickEvent.Add(this, &ParticipantListView::OnClose);
}

void ParticipantListView::PopulateParticipantList(const std::vector<ChatMember>& members) {
    // The loop runs over a copy, so children leaving the holder cannot disturb it. Whatever sits
    // under the holder is removed, so nothing permanent can live there.
    for (engine::Transform* child : std::vector(_participantHolder->Children())) {
        // Hidden first, so an old row does not show beside the new ones should its destruction
        // come later.
        child->Owner().SetActive(false);
        child->Owner().Destroy();
    }
    for (const ChatMember& member : members) {
        // A member without user data gets no row: three members, one of them without, give two
        // rows.
        if (!member.User)
            continue;
        const engine::Ref<ParticipantView> row = engine::Instantiate(_participantView, _participantHolder.Get());
        row->SetParticipantInfo(*member.User);
    }
}

void ParticipantListView::OnClose() {
    Owner().SetActive(false);
}

} // namespace velmora
