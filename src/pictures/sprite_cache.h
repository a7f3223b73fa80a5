#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "pictures/sprite_sequence.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace velmora {

class ISpriteDecoder;

/// The pictures that the backend names by address: each is downloaded once, and kept while someone holds it.
class ISpriteCache : public virtual engine::Object {
public:
    /// Counts the caller as a holder, and finishes at once if the picture is cached. Answers null for an empty address
    /// and for a download that failed or was aborted; a WebP or GIF that does not decode fails the task.
    /// Cancelling ends only this caller's wait.
    virtual engine::Task<SpriteSequencePtr> GetSpriteSequence(std::string url,
                                                              engine::CancellationToken token = {}) = 0;
    /// Destroys the textures when the last holder lets go. A running download is aborted for all who wait for it.
    virtual void ReleaseSpriteSequence(const std::string& url) = 0;
    /// Destroys every texture, whoever holds it. Running downloads go on.
    virtual void ClearCache() = 0;
};

class SpriteCache final : public ISpriteCache {
public:
    explicit SpriteCache(ISpriteDecoder& spriteDecoder) : _spriteDecoder(spriteDecoder) {}
    ~SpriteCache() override;

    engine::Task<SpriteSequencePtr> GetSpriteSequence(std::string url, engine::CancellationToken token = {}) override;
    void ReleaseSpriteSequence(const std::string& url) override;
    void ClearCache() override;

    /// Which kinds of picture the cache writes its diagnostic lines for.
    bool LogWebp = true, LogGif = true, LogDefault = false;

private:
    class SpriteSequenceReferenceCounter {
    public:
        explicit SpriteSequenceReferenceCounter(SpriteSequencePtr sequence) : _spriteSequence(std::move(sequence)) {}

        const SpriteSequencePtr& Sequence() const { return _spriteSequence; }
        void IncreaseCount() { ++_referenceCount; }
        /// Disposes, and answers true, when no holder is left.
        bool DecreaseCount();
        void Dispose();

    private:
        SpriteSequencePtr _spriteSequence;
        int _referenceCount = 0;
    };
    struct Download;

    std::shared_ptr<Download> JoinDownload(const std::string& url);
    engine::Task<> RunDownload(std::string url, std::shared_ptr<Download> download);
    engine::Task<SpriteSequencePtr> Fetch(std::string url, engine::CancellationToken token);
    void Unregister(const std::string& url, const std::shared_ptr<Download>& download);
    void Log(const std::string& url, const std::string& line) const;

    ISpriteDecoder& _spriteDecoder;
    std::unordered_map<std::string, SpriteSequenceReferenceCounter> _cachedSprites;
    std::unordered_map<std::string, std::shared_ptr<Download>> _activeWebRequests;
};

} // namespace velmora
