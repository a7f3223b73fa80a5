#pragma once

#include "backend/token_dto.h"
#include "bridge/host_messages.h"
#include "core/ownership/base_service.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/inject/container.h"
#include "engine/net/http_message.h"
#include "engine/net/url.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class IRestListener;
class ScriptableString;
struct ApiConfig;

/// Whether a failed write may still have been carried out by the backend: no status came back (a time-out, a cut
/// connection) or the answer could not be read. After a clear refusal, an HTTP error status, nothing was written, and
/// a kept copy of the record is still true. Whoever keeps a copy of what the write changed forgets it when this is
/// true, so that the next reading asks the backend.
bool MayHaveLanded(const std::exception& failure);

/// One file to upload.
struct FileDto {
    std::string Name, ContentType;
    std::vector<uint8_t> Data;
};

/// The client of the backend. An endpoint is a path below the base URL that the host sends with its token, and every
/// request to one waits, for as long as it takes, until both have come.
///
/// A reply that is empty or `null` gives a null record. A request fails with `engine::HttpError`, or with
/// `engine::JsonError` for a reply that is not the record; nothing is logged or tried again.
///
///     const auto player = co_await rest.GetAsync<PlayerDto>(EndpointFor(api.UserPlayerEndpoint, id), {}, token);
class IRestService : public virtual IService {
public:
    template <class T>
    using Reply = engine::Task<std::shared_ptr<T>>;

    /// Raised when a token names another player (`localId`) or another backend than the token before it, after the
    /// new one has been taken; a refreshed token of the same player and backend raises nothing. Its handlers forget
    /// whatever they keep for the signed-in player, so that the next request reads it for the new one.
    engine::Event<> AccountChangedEvent;

    /// Of the last token; empty before the first.
    virtual std::string UserId() const = 0;

    template <class TResult>
    Reply<TResult> GetAsync(std::string endpoint, engine::QueryParameters query, engine::CancellationToken token) {
        return Decode<TResult>(
            SendAsync(engine::HttpMethod::Get, std::move(endpoint), {}, std::move(query), std::move(token)));
    }
    template <class TResult, class TContent>
    Reply<TResult> PostAsync(std::string endpoint, const TContent& content, engine::QueryParameters query,
                             engine::CancellationToken token) {
        return Decode<TResult>(SendAsync(engine::HttpMethod::Post, std::move(endpoint), engine::WriteJson(content),
                                         std::move(query), std::move(token)));
    }
    template <class TResult, class TContent>
    Reply<TResult> PutAsync(std::string endpoint, const TContent& content, engine::QueryParameters query,
                            engine::CancellationToken token) {
        return Decode<TResult>(SendAsync(engine::HttpMethod::Put, std::move(endpoint), engine::WriteJson(content),
                                         std::move(query), std::move(token)));
    }
    template <class TResult>
    Reply<TResult> DeleteAsync(std::string endpoint, engine::QueryParameters query, engine::CancellationToken token) {
        return Decode<TResult>(
            SendAsync(engine::HttpMethod::Delete, std::move(endpoint), {}, std::move(query), std::move(token)));
    }
    /// Answers the reply's body unread, for a request that succeeds by its status alone. `json` may be empty.
    virtual engine::Task<std::string> SendAsync(engine::HttpMethod method, std::string endpoint, std::string json,
                                                engine::QueryParameters query, engine::CancellationToken token) = 0;

    /// Uploads the file as the form field "file". A failure of the upload is logged, and gives null.
    template <class TResult>
    Reply<TResult> PostAsync(std::string endpoint, FileDto file, engine::CancellationToken token = {}) {
        co_await CheckTokenAsync(token);
        try {
            co_return co_await Decode<TResult>(UploadAsync(std::move(endpoint), std::move(file), token));
        } catch (const std::exception& error) {
            LogFailedUpload(error);
        }
        co_return nullptr;
    }
    /// Uploads in the same form, but passes a failure on, and cannot be cancelled once it is under way.
    template <class TResult>
    Reply<TResult> PostWebRequestAsync(std::string endpoint, FileDto file, engine::CancellationToken token = {}) {
        co_await CheckTokenAsync(token);
        co_return co_await Decode<TResult>(UploadDirectlyAsync(std::move(endpoint), std::move(file)));
    }

    /// Writes the reply's body to the file at `path`.
    virtual engine::Task<std::filesystem::directory_entry>
    DownloadAsync(std::string endpoint, std::filesystem::path path, engine::CancellationToken token) = 0;
    /// From a complete address, at once and without the token. A cancellation takes effect after the download; a token
    /// that is cancelled already sends nothing.
    virtual engine::Task<engine::TexturePtr> GetTextureAsync(std::string url, engine::CancellationToken token) = 0;

protected:
    template <class TResult>
    static Reply<TResult> Decode(engine::Task<std::string> body) {
        co_return engine::ReadJson<std::shared_ptr<TResult>>(co_await body);
    }

private:
    virtual engine::Task<> CheckTokenAsync(engine::CancellationToken token) = 0;
    virtual engine::Task<std::string> UploadAsync(std::string endpoint, FileDto file,
                                                  engine::CancellationToken token) = 0;
    virtual engine::Task<std::string> UploadDirectlyAsync(std::string endpoint, FileDto file) = 0;
    static void LogFailedUpload(const std::exception& error);
};

/// Takes the base URL and the token from the host's token messages, so it must exist before the first one, and
/// publishes both in the shared string assets.
class RestService final : public BaseService, public IRestService {
public:
    RestService(const ApiConfig& config, engine::Named<ScriptableString, "BaseURL"> baseURL,
                engine::Named<ScriptableString, "Token"> token, IMessageBus& messageBus);

    static bool IsBaseURLReady();
    /// True once a request has gone out with a token, not yet when the token arrives.
    static bool IsTokenReady();
    /// How often the account has changed in this run (see `AccountChangedEvent`). A reply that was asked for under
    /// another count belongs to somebody else and must not be kept. Also for the authored data assets, which have no
    /// container to reach the service through.
    static uint64_t AccountChanges();

    std::string UserId() const override;
    engine::Task<std::string> SendAsync(engine::HttpMethod method, std::string endpoint, std::string json,
                                        engine::QueryParameters query, engine::CancellationToken token) override;
    engine::Task<std::filesystem::directory_entry> DownloadAsync(std::string endpoint, std::filesystem::path path,
                                                                 engine::CancellationToken token) override;
    engine::Task<engine::TexturePtr> GetTextureAsync(std::string url, engine::CancellationToken token) override;

    /// For development: signs the configured account in, uses its token from then on and stores it; another player
    /// than the one before raises `AccountChangedEvent`. A refused sign-in is logged and changes nothing.
    engine::Task<> RefreshTokenAsync(engine::CancellationToken token);
    /// For development: see `RestLogListener`. It hears of the JSON requests, the logged upload and the sign-in.
    void SetListener(std::shared_ptr<IRestListener> listener) { _listener = std::move(listener); }

private:
    void OnDispose() override;
    void SetTokenAsync(const TokenReceived& data);
    void UpdateToken(TokenResultDto tokenDto);
    void RaiseAccountChanged();

    engine::Task<> CheckTokenAsync(engine::CancellationToken token) override;
    engine::Task<std::string> UploadAsync(std::string endpoint, FileDto file, engine::CancellationToken token) override;
    engine::Task<std::string> UploadDirectlyAsync(std::string endpoint, FileDto file) override;

    engine::HttpRequest AuthorizedRequest(engine::HttpMethod method, const std::string& endpoint) const;
    engine::HttpRequest UploadRequest(const std::string& endpoint, const FileDto& file) const;
    void PublishToken();
    engine::Task<std::string> ExecuteAsync(engine::HttpRequest request, engine::CancellationToken token);

    const ApiConfig& _config;
    ScriptableString& _baseURL;
    ScriptableString& _token;
    IMessageBus& _messageBus;
    std::optional<TokenResultDto> _tokenDto;
    std::string _cachedMainHostUrl;
    std::shared_ptr<IRestListener> _listener;
};

} // namespace velmora
