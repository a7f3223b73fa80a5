#pragma once

#include "http.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::sandbox {

class Credentials;
struct Site;

struct ServerOptions {
    std::filesystem::path DataFolder, SeedFolder;
    /// 0 takes a free one.
    int Port = 0;
    bool KeepAlive = true;
    /// When set, gets every request on its connection's thread, together with the handler that would answer it.
    std::function<Response(const Request&, const Handler&)> Intercept;
};

/// The whole backend, serving from its construction to its destruction. It can be asked from any thread.
class Server {
public:
    /// Throws when the port is taken, the data folder cannot be written or the seed is faulty.
    explicit Server(const ServerOptions& options);
    ~Server();

    int Port() const;
    /// Without a trailing "/".
    std::string Url() const;
    std::string ChatUrl() const;
    Credentials& Keys();
    /// Shuts the user out of the chat: their open streams end, and their chat tokens are refused from now on.
    void RevokeChatTokens(const std::string& userId);

    /// The content of `connection.json`.
    std::string Connection() const;
    /// One stored record as JSON text. The kinds are "player", "gallery", "item", "sneaker", "template" and "category".
    std::optional<std::string> Record(const std::string& kind, const std::string& id) const;
    /// A player's records of one kind as a JSON array; "unseen" is a further kind here.
    std::string RecordsOf(const std::string& kind, const std::string& owner) const;

private:
    std::unique_ptr<Site> _site;
    // After the site, so that no request is running when the site goes.
    HttpServer _http;
};

} // namespace velmora::sandbox
