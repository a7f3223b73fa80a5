#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

#include <deque>
#include <string>
#include <unordered_set>

namespace velmora {

class IDtoRepository;

/// Brings a gallery's pictures into the sprite cache, several at a time, ahead of the items that are built one by one.
class PicturePrefetch final : public virtual engine::Object {
public:
    explicit PicturePrefetch(IDtoRepository& dtoRepository) : _dtoRepository(dtoRepository) {}

    /// Pictures are fetched in the order of adding, each once.
    void Add(const std::string& url);
    void Start(const engine::CancellationToken& token);
    /// So that a hundred items with one missing picture do not ask for it a hundred times.
    bool HasFailed(const std::string& url) const { return _failed.contains(url); }

private:
    engine::Task<> RunLane(engine::CancellationToken token);

    IDtoRepository& _dtoRepository;
    std::deque<std::string> _waiting;
    std::unordered_set<std::string> _known, _failed;
};

} // namespace velmora
