#pragma once

#include "engine/net/http_message.h"

#include <chrono>
#include <string>

namespace velmora {

/// Watches the requests of the REST client.
class IRestListener {
public:
    using Elapsed = std::chrono::steady_clock::duration;

    virtual ~IRestListener() = default;

    /// Otherwise the times it is given are zero.
    virtual bool MeasureElapsedTime() const = 0;
    virtual void OnRequest(const engine::HttpRequest& request) = 0;
    /// For any status.
    virtual void OnResponse(const engine::HttpRequest& request, const engine::HttpResponse& response,
                            Elapsed elapsed) = 0;
    /// No response arrived.
    virtual void OnException(const engine::HttpRequest& request, const std::exception& error, Elapsed elapsed) = 0;
};

/// Logs a line for each request, response and failure: never a body or a header, nor a key or a token in the query.
class RestLogListener final : public IRestListener {
public:
    bool MeasureElapsedTime() const override { return true; }
    void OnRequest(const engine::HttpRequest& request) override;
    void OnResponse(const engine::HttpRequest& request, const engine::HttpResponse& response, Elapsed) override;
    void OnException(const engine::HttpRequest& request, const std::exception& error, Elapsed) override;
};

} // namespace velmora
