#pragma once

#include "core/messages/message_bus.h"

namespace velmora {

enum class UnblockFromUiType { ItemSelection };

/// Posted by a panel that no longer needs that part of the room to be held back.
class UnblockFromUiMessage final : public BaseMessage {
public:
    explicit UnblockFromUiMessage(UnblockFromUiType unblockType) : _unblockType(unblockType) {}

    UnblockFromUiType UnblockType() const { return _unblockType; }

private:
    UnblockFromUiType _unblockType;
};

} // namespace velmora
