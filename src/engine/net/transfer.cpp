/*
 * Configures one libcurl easy handle from a request and gathers what comes back. The constructor
 * checks the request and sets all options, so whatever libcurl would refuse throws before anything
 * is sent. While the handle runs, libcurl calls through Relay into the header, body and upload
 * methods, which share the response, the upload position and a stored exception. Finish then
 * records the outcome, and TakeResponse turns it into a response or an exception. It moves the
 * response out, so it is to be called once, after IsDone is true.
 */
#include "engine/net/transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace velmora::engine {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 10;

// The parameter is unsigned because the bytes of UTF-8 text from 0x80 up could be negative as
// plain char and would then count as below a space.
bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' && c != '\t'; });
}

bool HasWebScheme(const std::string& url) {
    return curl_strnequal(url.c_str(), "http://", 7) || curl_strnequal(url.c_str(), "https://", 8);
}

} // namespace

// The limit itself is still allowed: with 1000, a size of 1000 passes and 1001 throws.
void CheckResponseSize(uint64_t size, size_t limit) {
    if (size > limit)
        throw HttpError(HttpFailure::TooLarge, fmt::format("The response is larger than {} bytes", limit));
}

template <class T>
void Transfer::Set(CURLoption option, T value) {
    if (const CURLcode result = curl_easy_setopt(Handle(), option, value); result != CURLE_OK)
        throw HttpError(HttpFailure::InvalidRequest, curl_easy_strerror(result));
}

/// No exception may unwind through libcurl: it is kept for the caller, and the transfer is stopped.
template <auto Method>
size_t Transfer::Relay(char* data, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    try {
        return (self.*Method)({data, size * count});
    } catch (...) {
        // libcurl only learns that the callback failed; TakeResponse looks here first, so the
        // caller gets the original exception.
        self._failure = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

Transfer::Transfer(HttpRequest request, BodySink sink) : _request(std::move(request)), _sink(std::move(sink)) {
    SetAddress();
    SetMethod();
    SetHeaders();
    // Keeps libcurl from using signals for timeouts, which would affect the whole process although
    // transfers run on a thread of their own.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    // Limits the whole transfer, body included; zero means no limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.count()));
    // Unlike the total limit, this one lets a long download go on while bytes arrive: it fails
    // only when connecting takes this long or the speed stays below one byte a second for this
    // long.
    if (_request.StallTimeout.count() > 0) {
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(_request.StallTimeout.count()));
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(_request.StallTimeout.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    }
    Set(CURLOPT_HEADERFUNCTION, &Relay<&Transfer::OnHeader>);
    // libcurl keeps this address for its callbacks, so the object must stay where it is while the
    // handle is in use.
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Relay<&Transfer::OnBody>);
    Set(CURLOPT_WRITEDATA, this);
}

void Transfer::SetAddress() {
    if (!HasWebScheme(_request.Url) || HasControlCharacter(_request.Url))
        throw HttpError(HttpFailure::InvalidRequest, "The address is not an http or https address");
    // Addresses of uploaded pictures come with raw spaces, which libcurl refuses.
    std::string url;
    // "a b.png" becomes "a%20b.png"; other characters are kept, so existing escapes are not
    // encoded twice.
    for (const char c : _request.Url)
        url += c == ' ' ? "%20" : std::string_view(&c, 1);
    // libcurl copies the string, so the local may go out of scope.
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    // libcurl would repeat a DELETE at the address of a "see other", deleting what it was only meant to look at.
    Set(CURLOPT_FOLLOWLOCATION, _request.Method == HttpMethod::Delete ? 0L : 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
}

void Transfer::SetMethod() {
    // Giving the size beforehand lets libcurl announce the length instead of sending in chunks.
    // GET and DELETE return early, so a body set on them is not sent.
    const auto size = static_cast<curl_off_t>(_request.Body.size());
    switch (_request.Method) {
    case HttpMethod::Get: return;
    case HttpMethod::Delete: Set(CURLOPT_CUSTOMREQUEST, "DELETE"); return;
    case HttpMethod::Post:
        Set(CURLOPT_POST, 1L);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, size);
        break;
    case HttpMethod::Put:
        Set(CURLOPT_UPLOAD, 1L);
        Set(CURLOPT_INFILESIZE_LARGE, size);
        break;
    }
    Set(CURLOPT_READFUNCTION, &Relay<&Transfer::OnUpload>);
    Set(CURLOPT_READDATA, this);
    Set(CURLOPT_SEEKFUNCTION, &OnRewind);
    Set(CURLOPT_SEEKDATA, this);
}

void Transfer::SetHeaders() {
    for (const auto& [name, value] : _request.Headers) {
        if (name.empty() || name.find_first_of(":; ") != std::string::npos)
            throw HttpError(HttpFailure::InvalidRequest, "A header has no valid name");
        AddHeaderLine(fmt::format("{}: {}", name, value));
    }
    // A name without a value removes the header that libcurl would add by itself.
    AddHeaderLine("Content-Type: " + _request.ContentType);
    // Otherwise libcurl may hold back a larger body while it waits for the server's "100
    // Continue".
    AddHeaderLine("Expect:");
    // The list is not copied by libcurl, so it stays owned by the transfer.
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

void Transfer::AddHeaderLine(const std::string& line) {
    if (HasControlCharacter(line))
        throw HttpError(HttpFailure::InvalidRequest, "A header holds a control character");
    curl_slist* list = curl_slist_append(_headers.get(), line.c_str());
    if (!list)
        throw std::bad_alloc();
    // Appending returns the same head once the list exists. Resetting to that pointer again would
    // free the list still in use.
    if (!_headers)
        _headers.reset(list);
}

size_t Transfer::OnHeader(std::span<char> line) {
    std::string_view text(line.data(), line.size());
    // "HTTP/1.1 404 Not Found" gives 404 and "Not Found"; "HTTP/2 200" has no reason, so the
    // standard name is used. A redirect brings several status lines, and each starts the response
    // afresh, so the last one counts.
    if (text.starts_with("HTTP/")) {
        text = text.substr(0, text.find_first_of("\r\n"));
        // Without a space the whole text is removed. The text must not be empty, or size() - 1
        // would wrap around.
        const auto skipWord = [&] { text.remove_prefix(std::min(text.find(' '), text.size() - 1) + 1); };
        _response = {};
        skipWord();
        std::from_chars(text.data(), text.data() + text.size(), _response.Status);
        if (!text.empty())
            skipWord();
        _response.Reason = text.empty() ? HttpStatusName(_response.Status) : std::string(text);
    }
    return line.size();
}

size_t Transfer::OnBody(std::span<char> chunk) {
    // The body of an error is collected even when there is a sink, so that the thrown HttpError
    // can carry it. The size limit applies only to collected bodies.
    if (_sink && _response.IsSuccess()) {
        _sink({chunk.data(), chunk.size()});
    } else {
        CheckResponseSize(_response.Body.size() + chunk.size(), _request.MaxResponseBytes);
        _response.Body.append(chunk.data(), chunk.size());
    }
    return chunk.size();
}

size_t Transfer::OnUpload(std::span<char> buffer) {
    // Copies at most what is left. At the end it returns zero, which tells libcurl that the body
    // is complete.
    const size_t count = _request.Body.copy(buffer.data(), buffer.size(), _uploaded);
    _uploaded += count;
    return count;
}

/// libcurl rewinds to follow a redirect, and also to send again when a reused connection closes without an answer.
/// The server may have acted on a POST by then, so that one fails instead.
int Transfer::OnRewind(void* transfer, curl_off_t offset, int origin) {
    auto& self = *static_cast<Transfer*>(transfer);
    // The status is zero until a status line has been read.
    const bool unanswered = self._response.Status == 0;
    if (origin != SEEK_SET || offset != 0 || (self._request.Method == HttpMethod::Post && unanswered))
        return CURL_SEEKFUNC_FAIL;
    self._uploaded = 0;
    return CURL_SEEKFUNC_OK;
}

void Transfer::Finish(CURLcode result) {
    // A refused rewind is reported as a server that gave no answer, which is what led to it.
    _result = result == CURLE_SEND_FAIL_REWIND ? CURLE_GOT_NOTHING : result;
    // Set last: a thread that sees it true also sees the result, response and exception written
    // before.
    _done = true;
}

HttpResponse Transfer::TakeResponse() {
    if (_failure)
        std::rethrow_exception(_failure);
    if (_result != CURLE_OK)
        throw HttpError(_result == CURLE_OPERATION_TIMEDOUT ? HttpFailure::Timeout : HttpFailure::Connection,
                        curl_easy_strerror(_result));
    if (!_response.IsSuccess())
        throw HttpError(std::move(_response));
    return std::move(_response);
}

} // namespace velmora::engine
