#include "data/gallery/picture_prefetch.h"

#include "backend/dto_repository.h"

namespace velmora {
namespace {

/// A picture takes about three frames even on a perfect line, and on a real one mostly waits. There are more lanes than
/// the network keeps connections to one host, so that a request waits there and starts the moment another one ends,
/// rather than a frame later when its lane comes round again.
constexpr int Lanes = 16;

} // namespace

void PicturePrefetch::Add(const std::string& url) {
    if (!url.empty() && _known.insert(url).second)
        _waiting.push_back(url);
}

void PicturePrefetch::Start(const engine::CancellationToken& token) {
    for (int lane = 0; lane < Lanes; ++lane)
        RunLane(token).Forget();
}

engine::Task<> PicturePrefetch::RunLane(engine::CancellationToken token) {
    while (!_waiting.empty() && !token.IsCanceled()) {
        const std::string url = std::move(_waiting.front());
        _waiting.pop_front();
        try {
            if (!co_await _dtoRepository.GetIconByUrl(url, token))
                _failed.insert(url);
        } catch (const std::exception&) {
            _failed.insert(url);
        }
    }
}

} // namespace velmora
