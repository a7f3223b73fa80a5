#pragma once

#include "engine/net/http_message.h"

#include <curl/curl.h>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::engine {

/// One exchange with a server. The main thread makes it, the network thread runs it, and once it is done the main
/// thread takes the result.
class Transfer {
public:
    /// Receives the body of a successful response on the network thread. What it throws fails the transfer.
    using BodySink = std::function<void(std::string_view)>;

    /// Without a sink the body is collected in the response. Throws HttpError for a request that must not be sent.
    Transfer(HttpRequest request, BodySink sink);
    Transfer(const Transfer&) = delete;

    CURL* Handle() const { return _handle.get(); }
    void Finish(CURLcode result);

    bool IsDone() const { return _done; }
    /// Throws what the transfer failed with.
    HttpResponse TakeResponse();

private:
    template <class T>
    void Set(CURLoption option, T value);
    template <auto Method>
    static size_t Relay(char* data, size_t size, size_t count, void* transfer);

    void SetAddress();
    void SetMethod();
    void SetHeaders();
    void AddHeaderLine(const std::string& line);

    size_t OnHeader(std::span<char> line);
    size_t OnBody(std::span<char> chunk);
    size_t OnUpload(std::span<char> buffer);
    static int OnRewind(void* transfer, curl_off_t offset, int origin);

    HttpRequest _request;
    BodySink _sink;
    size_t _uploaded = 0;
    HttpResponse _response;
    CURLcode _result = CURLE_OK;
    std::exception_ptr _failure;
    std::atomic<bool> _done = false;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
};

/// Throws the error of a response that has outgrown `limit`, if it has.
void CheckResponseSize(uint64_t size, size_t limit);

} // namespace velmora::engine
