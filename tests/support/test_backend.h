#pragma once

#include "engine/image/picture.h"
#include "sandbox/backend/http.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmora::sandbox {
class Credentials;
}

namespace velmora::test {

/// A seed for the backend. Records are JSON texts as sandbox/backend/README.md describes them; a player exists as soon
/// as something is theirs.
///
///     Seed().Picture("red.png", engine::Picture(8, 8, RedPixel))
///           .Sneaker("ann", R"({"id": "s1", "imageUrl": "{backend}/pictures/red.png"})")
///           .Gallery("ann", R"({"id": "g1", "items": [{"itemId": "s1"}]})");
class Seed {
public:
    Seed& Metadata(std::string json);
    Seed& Category(std::string json);
    Seed& Template(std::string json);
    Seed& Player(const std::string& id, std::string json = "{}");
    Seed& Item(const std::string& owner, std::string json);
    Seed& Sneaker(const std::string& owner, std::string json);
    /// "<owner>-sneaker-1" and so on, each of its own template and without a picture.
    Seed& Sneakers(const std::string& owner, int count);
    Seed& Gallery(const std::string& owner, std::string json);
    /// Served as "pictures/<name>".
    Seed& Picture(const std::string& name, std::span<const uint8_t> file);
    Seed& Picture(const std::string& name, const engine::Picture& asPng);

    void WriteTo(const std::filesystem::path& folder) const;

private:
    struct PlayerSeed {
        std::string Id, Json = "{}";
        std::vector<std::string> Items, Sneakers, Galleries;
    };

    PlayerSeed& PlayerNamed(const std::string& id);

    std::string _metadata = "{}";
    std::vector<std::string> _categories, _templates;
    std::vector<PlayerSeed> _players;
    std::map<std::string, std::string> _pictures;
};

/// A pattern chooses requests: "PUT gallery-instances" matches those with that method whose path and query contain
/// that text. The method may be left out, and the empty pattern matches every request.
///
///     TestBackend backend(Seed().Gallery("ann", R"({"id": "g1"})"));
///     backend.On("PUT gallery-instances").Once().Answer(500);
///     auto& upload = backend.On("images/upload").Stall();
///     ... run frames until upload.Hits() == 1 ...
///     upload.Release();
///     EXPECT_EQ(backend.Count("PUT gallery-instances/g1"), 1);
///
/// It is the real server, in this process, on a free loopback port and in a temporary folder.
class TestBackend {
    struct State;

public:
    /// What happens to the requests that a pattern chooses, from now on. Of several rules the latest applies.
    /// Its calls can be chained in any order, and it lives as long as the backend.
    class Rule {
    public:
        /// Narrows it to the `n`th matching request, counted from 1.
        Rule& Nth(int n);
        Rule& Times(int count);
        Rule& Once() { return Times(1); }

        /// Answers this in the server's place; the request has no effect.
        Rule& Answer(int status, std::string body = R"({"error":"Failed on purpose"})");
        /// Answers 200 with a body that is no JSON, in the server's place.
        Rule& Junk();
        /// Ends the connection without a reply; the request has no effect.
        Rule& Drop();
        /// The request takes effect, but the connection ends in the middle of the reply.
        Rule& Cut();
        /// Holds requests until `Release`; then they go on as the other calls say, or as usual.
        Rule& Stall();

        /// Ends the rule: held requests go on, and later ones are not touched.
        void Release();
        /// How many requests it has been applied to, held ones included.
        int Hits() const;

    private:
        friend TestBackend;

        Rule(State& state, std::string pattern) : _state(state), _pattern(std::move(pattern)) {}
        template <class Change>
        Rule& Locked(Change change);

        State& _state;
        std::string _pattern;
        int _skip = 0, _times = -1, _hits = 0;
        bool _stalls = false, _cuts = false, _released = false;
        std::unique_ptr<sandbox::Response> _reply;
    };

    explicit TestBackend(const Seed& seed = Seed());
    /// With the seed of a folder, such as the demo's.
    explicit TestBackend(const std::filesystem::path& seedFolder);
    ~TestBackend();

    /// Without a trailing "/".
    std::string Url() const;
    std::string PictureUrl(const std::string& name) const { return Url() + "/pictures/" + name; }
    std::string ChatUrl() const;
    std::string ChatKey() const;
    std::string Token(const std::string& userId) const;
    /// The other keys, and `Expire`.
    sandbox::Credentials& Keys() const;
    /// Shuts the user out of the chat, as a service does: their open streams end, and their chat tokens are refused.
    void RevokeChatTokens(const std::string& userId);

    /// The matching requests received so far, oldest first, also across restarts.
    std::vector<sandbox::Request> Requests(const std::string& pattern = {}) const;
    int Count(const std::string& pattern = {}) const;
    /// Those that a rule holds now, of the requests from `from` on (a position in `Requests()`), oldest first. A held
    /// request has reached the server, though its sender may have given up on it since.
    std::vector<sandbox::Request> Held(size_t from = 0) const;
    /// The server's own refusals since the last `ForgetRequests`, not those of a rule, oldest first, each as
    /// "PUT /path: 403 {body}".
    std::vector<std::string> Refusals() const;
    /// Also forgets the refusals.
    void ForgetRequests();

    /// A stored record as JSON text, "null" when there is none: `Stored("gallery", "g1")`, `Stored("player", "ann")`.
    std::string Stored(const std::string& kind, const std::string& id) const;
    /// A JSON array: `StoredOf("gallery", "ann")`, `StoredOf("unseen", "ann")`.
    std::string StoredOf(const std::string& kind, const std::string& owner) const;
    /// The bytes of an uploaded snapshot; empty when there is none with that id.
    std::vector<uint8_t> Upload(const std::string& imageId) const;

    Rule& On(std::string pattern);
    /// Releases every rule.
    void Heal();

    /// Drops the held requests and refuses connections. Until the next start only the addresses, the requests and the
    /// rules can be used.
    void Stop();
    /// Starts again with the same data, on the same port.
    void Restart();
    void RestartOnAnotherPort();

private:
    void Start(int port);
    sandbox::Response Intercept(const sandbox::Request& request, const sandbox::Handler& serve);

    std::unique_ptr<State> _state;
};

} // namespace velmora::test
