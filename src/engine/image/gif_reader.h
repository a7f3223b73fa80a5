#pragma once

#include "engine/image/picture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

struct GifFileType;

namespace velmora::engine {

struct GifComment {
    std::string Text;
};

/// A frame has been drawn: `GifReader::Canvas` shows it.
struct GifFrame {
    int DelayMilliseconds = 0;
};

/// Reads a GIF block by block, no further than asked. Usable on any thread; throws PictureError for bad data.
class GifReader {
public:
    using Block = std::variant<GifComment, GifFrame>;

    /// `bytes` must outlive the reader.
    explicit GifReader(std::span<const uint8_t> bytes);
    GifReader(const GifReader&) = delete;

    /// The next comment or frame, other blocks being skipped; none at the end.
    std::optional<Block> Next();
    /// The whole picture as the frames read so far have left it.
    const Picture& Canvas() const { return _canvas; }

private:
    /// What a control block says about the frame after it.
    struct Control {
        int Disposal = 0, Delay = 0, TransparentIndex = -1;
    };

    std::optional<GifComment> ReadExtension();
    GifFrame ReadFrame();
    void DrawFrame(PixelRect area, int transparentIndex);
    void Check(int result) const;

    std::span<const uint8_t> _unread;
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> _file;
    bool _ended = false;
    Picture _canvas;
    Control _control;
    /// What replaces the last frame, and where, before the next one is drawn.
    Picture _patch;
    Vector2Int _patchCorner{};
};

} // namespace velmora::engine
