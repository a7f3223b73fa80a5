#pragma once

#include <string>
#include <vector>

namespace velmora {

class IGalleryController;

/// What stands in the room, as the analytics events report it.
struct RoomContents {
    explicit RoomContents(const IGalleryController& gallery);

    std::vector<std::string> Ids, TemplateIds;
    int Total;
};

} // namespace velmora
