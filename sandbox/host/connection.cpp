/*
 * Turns the backend's connection file into the addresses and users that a run needs and looks up
 * the one to sign in, throwing when either fails.
 */
#include "host/connection.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace velmora::sandbox {

Connection Connection::Read(const std::filesystem::path& file) {
    // A missing file and broken JSON both give a discarded value rather than an exception, so the
    // check below answers both with one hint.
    const auto json = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!json.is_object())
        throw std::runtime_error("cannot read " + file.string() + ": is velmora-backend running?");
    Connection connection{json.at("url"), json.at("chatUrl"), json.at("chatKey")};
    // A null galleryId becomes empty, while a missing one throws.
    for (const auto& user : json.at("users"))
        connection.Users.push_back(
            {user.at("id"), user.at("token"), user.at("galleryId").is_string() ? user.at("galleryId") : ""});
    return connection;
}

// The result refers into Users, so it must not outlive this connection.
const Connection::User& Connection::FindUser(const std::string& id) const {
    std::string known;
    for (const User& user : Users) {
        if (id.empty() || user.Id == id)
            return user;
        known += ' ' + user.Id;
    }
    throw std::runtime_error("there is no user \"" + id + "\"; the backend has:" + known);
}

} // namespace velmora::sandbox
