/*
 * Hands out decoded pictures by address and counts who uses them. `GetSpriteSequence` joins the
 * running download for an address or starts one, waits until it has ended, moves the result into
 * the cache and takes a reference. Each sequence received needs one `ReleaseSpriteSequence` with
 * the same address, and the last one destroys the textures. A download is a shared object, so its
 * waiters can still read the outcome after its entry in `_activeWebRequests` is gone.
 */
#include "pictures/sprite_cache.h"

#include "engine/async/wait.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "pictures/sprite_decoder.h"
#include "pictures/sprite_utility.h"
#include "pictures/texture_download.h"

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr float MaxWebpWidth = 1000;
constexpr int MaxAtlasSize = 2048, MaxFrames = 1, GifImagesPerAtlas = 8, GifEveryNFrames = 2;

enum class Kind { Webp, Gif, Default };

// Judged from the address, so the kind is known before the download and can pick the decoder and
// the log switch.
Kind KindOf(const std::string& url) {
    const auto format = SpriteUtility::GetImageFormat(url);
    return format == SpriteUtility::WEBP ? Kind::Webp : format == SpriteUtility::GIF ? Kind::Gif : Kind::Default;
}

std::string Labelled(const std::string& url, const std::string& line) {
    const Kind kind = KindOf(url);
    return (kind == Kind::Webp ? "WEBP: " : kind == Kind::Gif ? "GIF: " : "DEFAULT IMAGE FORMAT: ") + line;
}

} // namespace

/// A picture on its way, decoding included. All who wait for it share this.
struct SpriteCache::Download {
    // Separate from the callers' tokens: a caller that gives up ends its own wait and leaves the
    // download running.
    engine::CancellationSource Abort;
    bool Ended = false;
    /// For the log.
    const char* Result = "Success";
    // Stays true after `Sequence` has been moved out, so later waiters do not take the null for a
    // failure.
    bool Succeeded = false;
    /// Until a waiter moves it into the cache.
    SpriteSequencePtr Sequence;
    std::exception_ptr DecodingError;
};

// True when the last reference is gone and the textures are destroyed; the caller then has to
// erase the entry. A count of 2 drops to 1 and gives false, a count of 1 drops to 0 and gives
// true.
bool SpriteCache::SpriteSequenceReferenceCounter::DecreaseCount() {
    if (--_referenceCount > 0)
        return false;
    Dispose();
    return true;
}

void SpriteCache::SpriteSequenceReferenceCounter::Dispose() {
    if (_spriteSequence)
        _spriteSequence->DestroyTextures();
    _spriteSequence = nullptr;
    _referenceCount = 0;
}

SpriteCache::~SpriteCache() {
    for (const auto& [url, download] : _activeWebRequests)
        download->Abort.Cancel();
}

// Null for an empty address and for a failed or aborted download; a WebP or GIF that does not
// decode throws its error to the waiters.
engine::Task<SpriteSequencePtr> SpriteCache::GetSpriteSequence(std::string url, engine::CancellationToken token) {
    if (url.empty())
        co_return nullptr;

    // Goes round again only if a fellow waiter, resumed first, has already had the picture destroyed.
    while (!_cachedSprites.contains(url)) {
        // A caller whose visit has ended starts no download.
        token.ThrowIfCanceled();
        const std::shared_ptr<Download> download = JoinDownload(url);
        co_await engine::WaitUntil([&] { return download->Ended; }, token);
        Unregister(url, download);
        Log(url, Labelled(url, fmt::format("result: {}", download->Result)));
        if (download->DecodingError)
            std::rethrow_exception(download->DecodingError);
        if (!download->Succeeded)
            co_return nullptr;
        // The first waiter to resume fills the cache; the others find `Sequence` empty and use the
        // cached entry.
        if (download->Sequence && _cachedSprites.try_emplace(url, std::move(download->Sequence)).second)
            Log(url, "Created textures for " + url);
    }

    // No wait lies between the loop's test and this lookup, so the entry is there.
    SpriteSequenceReferenceCounter& counter = _cachedSprites.at(url);
    counter.IncreaseCount();
    counter.Sequence()->URL = url;
    co_return counter.Sequence();
}

// Aborting ends the download for all who wait on it, and they receive null.
void SpriteCache::ReleaseSpriteSequence(const std::string& url) {
    if (const auto running = _activeWebRequests.find(url); running != _activeWebRequests.end()) {
        // One that has ended stays for the waiters that are about to take it.
        if (!running->second->Ended) {
            running->second->Abort.Cancel();
            // Erased at once, so that the next request starts a new download and does not join the
            // aborted one.
            _activeWebRequests.erase(running);
        }
    }
    if (const auto cached = _cachedSprites.find(url);
        cached != _cachedSprites.end() && cached->second.DecreaseCount()) {
        Log(url, "Destroyed textures from " + url);
        _cachedSprites.erase(cached);
    }
}

void SpriteCache::ClearCache() {
    // Destroys the textures whatever the counts say; downloads still running go on.
    for (auto& [url, counter] : _cachedSprites)
        counter.Dispose();
    _cachedSprites.clear();
    // Pictures that arrived after all their callers had left would otherwise stay for the whole run.
    std::erase_if(_activeWebRequests, [](const auto& entry) { return entry.second->Ended; });
}

std::shared_ptr<SpriteCache::Download> SpriteCache::JoinDownload(const std::string& url) {
    if (const auto running = _activeWebRequests.find(url); running != _activeWebRequests.end()) {
        Log(url, Labelled(url, "Trying to start an already active request: " + url));
        return running->second;
    }
    // Registered before the routine starts, so that a failure inside the call below finds its
    // entry to remove.
    auto download = _activeWebRequests[url] = std::make_shared<Download>();
    Log(url, Labelled(url, "Started WebRequest for: " + url));
    RunDownload(url, download).Forget();
    return download;
}

// Turns the outcome into fields of `download`, because nobody awaits this routine and could catch
// from it.
engine::Task<> SpriteCache::RunDownload(std::string url, std::shared_ptr<Download> download) {
    try {
        SpriteSequencePtr sequence = co_await Fetch(url, download->Abort.Token());
        // The decoders take no token, so an abort during decoding is noticed here.
        download->Abort.Token().ThrowIfCanceled();
        download->Sequence = std::move(sequence);
        download->Succeeded = true;
    } catch (const engine::OperationCanceled&) {
        download->Result = "Aborted";
    } catch (const engine::HttpError& error) {
        download->Result = error.Failure() == engine::HttpFailure::Status ? "ProtocolError" : "ConnectionError";
    } catch (...) {
        // A plain picture that does not decode counts as a failed download.
        if (KindOf(url) == Kind::Default)
            download->Result = "DataProcessingError";
        else
            download->DecodingError = std::current_exception();
    }
    // Set after the other fields, as waiters read those once it is true.
    download->Ended = true;
    // Nobody may be waiting any more, and the next caller deserves an attempt of its own.
    if (!download->Succeeded)
        Unregister(url, download);
}

engine::Task<SpriteSequencePtr> SpriteCache::Fetch(std::string url, engine::CancellationToken token) {
    const Kind kind = KindOf(url);
    if (kind == Kind::Default)
        co_return SpriteSequence::FromSprite(engine::Sprite::Create(co_await DownloadTexture(url, token)));

    const engine::HttpResponse response = co_await engine::SendHttp({.Url = url}, token);
    std::vector<uint8_t> bytes(response.Body.begin(), response.Body.end());
    if (kind == Kind::Webp)
        co_return co_await _spriteDecoder.DecodeWebp(std::move(bytes), MaxWebpWidth, MaxAtlasSize, MaxFrames);
    co_return co_await _spriteDecoder.DecodeGif(std::move(bytes), GifImagesPerAtlas, MaxAtlasSize, GifEveryNFrames,
                                                MaxFrames);
}

// Removes the entry only if it still belongs to this download. After a release and a new request,
// the same address may hold another one, which must stay.
void SpriteCache::Unregister(const std::string& url, const std::shared_ptr<Download>& download) {
    if (const auto entry = _activeWebRequests.find(url); entry != _activeWebRequests.end() && entry->second == download)
        _activeWebRequests.erase(entry);
}

void SpriteCache::Log(const std::string& url, const std::string& line) const {
    const Kind kind = KindOf(url);
    if (kind == Kind::Webp ? LogWebp : kind == Kind::Gif ? LogGif : LogDefault)
        engine::LogInfo("{}", line);
}

} // namespace velmora
