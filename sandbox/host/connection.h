#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::sandbox {

/// What the app knows once its player has signed in: the connection.json of a running velmora-backend.
struct Connection {
    struct User {
        std::string Id, Token;
        /// Empty for a user without a gallery.
        std::string GalleryId;
    };

    std::string Url, ChatUrl, ChatKey;
    std::vector<User> Users;

    static Connection Read(const std::filesystem::path& file);

    /// An empty id stands for the first user. Throws for an unknown one.
    const User& FindUser(const std::string& id) const;
};

} // namespace velmora::sandbox
