/*
 * Walks through a GIF with giflib and composes its frames on one lasting canvas. Next returns a
 * frame or a comment at a time; a graphics control extension is only stored, for the next frame to
 * take. What has to replace a frame once its time is over waits in a patch, pasted just before the
 * following frame is drawn, so that between calls the canvas shows the current frame.
 */
#include "engine/image/gif_reader.h"

#include <fmt/core.h>
#include <gif_lib.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora::engine {
namespace {

[[noreturn]] void Fail(int code) {
    const char* reason = GifErrorString(code);
    throw PictureError(fmt::format("GIF: {}", reason ? reason : "the data is damaged"));
}

// The read callback of giflib. UserData points at the reader's own span, which must therefore stay
// at its address while the file is open. A count below `wanted` tells giflib that the data ran
// out.
int Consume(GifFileType* file, GifByteType* target, int wanted) {
    auto& unread = *static_cast<std::span<const uint8_t>*>(file->UserData);
    const size_t count = std::min(unread.size(), static_cast<size_t>(wanted));
    std::copy_n(unread.begin(), count, target);
    unread = unread.subspan(count);
    return static_cast<int>(count);
}

/// Rows, counted from the top, in the order in which the file holds them.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    const auto pass = [&](int first, int step) {
        for (int row = first; row < height; row += step)
            rows.push_back(row);
    };
    // For a height of 10 the passes give rows 0 and 8, then 4, then 2 and 6, then the odd ones.
    if (interlaced)
        pass(0, 8), pass(4, 8), pass(2, 4), pass(1, 2);
    else
        pass(0, 1);
    return rows;
}

} // namespace

GifReader::GifReader(std::span<const uint8_t> bytes)
    : _unread(bytes), _file(nullptr, [](GifFileType* file) { DGifCloseFile(file, nullptr); }) {
    int error = 0;
    _file.reset(DGifOpen(&_unread, Consume, &error));
    if (!_file)
        Fail(error);
    _canvas = Picture(_file->SWidth, _file->SHeight);
}

std::optional<GifReader::Block> GifReader::Next() {
    // Many files lack their trailer, so running out between two blocks is a normal end.
    while (!_ended && !_unread.empty()) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        Check(DGifGetRecordType(_file.get(), &type));
        if (type == IMAGE_DESC_RECORD_TYPE)
            return ReadFrame();
        if (type != EXTENSION_RECORD_TYPE)
            _ended = true;
        else if (auto comment = ReadExtension())
            return std::move(*comment);
    }
    return std::nullopt;
}

std::optional<GifComment> GifReader::ReadExtension() {
    int code = 0;
    GifByteType* chunk = nullptr; // Its first byte is its length.
    Check(DGifGetExtension(_file.get(), &code, &chunk));
    GraphicsControlBlock control{};
    // GIF counts delays in hundredths of a second, so 7 becomes 70 milliseconds.
    if (code == GRAPHICS_EXT_FUNC_CODE && chunk && DGifExtensionToGCB(chunk[0], chunk + 1, &control) == GIF_OK)
        _control = {control.DisposalMode, control.DelayTime * 10, control.TransparentColor};

    const bool isComment = code == COMMENT_EXT_FUNC_CODE;
    GifComment comment;
    // Extensions of every kind are read to their end, or the next record would be looked for
    // inside this one.
    while (chunk) {
        if (isComment)
            comment.Text.append(chunk + 1, chunk + 1 + chunk[0]);
        Check(DGifGetExtensionNext(_file.get(), &chunk));
    }
    return isComment ? std::optional(std::move(comment)) : std::nullopt;
}

GifFrame GifReader::ReadFrame() {
    Check(DGifGetImageHeader(_file.get()));
    const GifImageDesc& image = _file->Image;
    Picture::CheckSize(image.Width, image.Height);
    // GIF measures from the top, the canvas from the bottom: with a canvas height of 100, a top of
    // 10 and a height of 30, Y is 60.
    const PixelRect area{image.Left, _canvas.Height() - image.Top - image.Height, image.Width, image.Height};
    const Control control = std::exchange(_control, {});

    // The previous frame is disposed of first, so that the patch saved below does not pick up
    // pixels that were due to go.
    _canvas.Paste(std::exchange(_patch, {}), _patchCorner.x, _patchCorner.y);
    _patchCorner = {area.X, area.Y};
    if (control.Disposal == DISPOSE_BACKGROUND || control.Disposal == DISPOSE_PREVIOUS)
        _patch = Picture(area.Width, area.Height);
    // The negative offset brings the frame's corner to the patch's origin, so the patch keeps what
    // lies under the frame.
    if (control.Disposal == DISPOSE_PREVIOUS)
        _patch.Paste(_canvas, -area.X, -area.Y);

    DrawFrame(area, control.TransparentIndex);
    return {control.Delay};
}

void GifReader::DrawFrame(PixelRect area, int transparentIndex) {
    const ColorMapObject* palette = _file->Image.ColorMap ? _file->Image.ColorMap : _file->SColorMap;
    if (!palette)
        Fail(D_GIF_ERR_NO_COLOR_MAP);

    std::vector<GifPixelType> line(static_cast<size_t>(area.Width));
    // Frames may reach past the right and bottom edges. The excess is not drawn, but each line is
    // still read to keep the decoder in step.
    const int visibleWidth = std::min(area.Width, _canvas.Width() - area.X);
    for (const int row : RowOrder(area.Height, _file->Image.Interlace)) {
        Check(DGifGetLine(_file.get(), line.data(), area.Width));
        const int y = area.Y + area.Height - 1 - row;
        for (int x = 0; x < visibleWidth && y >= 0; ++x) {
            const int index = line[static_cast<size_t>(x)];
            if (index == transparentIndex || index >= palette->ColorCount)
                continue;
            const GifColorType color = palette->Colors[index];
            _canvas.At(area.X + x, y) = {color.Red, color.Green, color.Blue, 255};
        }
    }
}

void GifReader::Check(int result) const {
    if (result != GIF_OK)
        Fail(_file->Error);
}

} // namespace velmora::engine
