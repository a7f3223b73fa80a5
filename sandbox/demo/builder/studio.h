#pragma once

#include "files.h"
#include "geometry.h"

#include <array>
#include <map>
#include <vector>

namespace velmora::demo {

/// Colours by the class names of a drawing. The colour "none" hides a class.
using Palette = std::map<std::string, std::string>;

/// Left, top, width and height in the pixels of a drawing.
using PixelRect = std::array<double, 4>;

struct Drawing {
    std::string Svg;
    Point Pixels;
};

/// Collects the pictures that the demo needs and renders those that changed since the last build.
/// Pictures are known by their file names, whose extensions choose the format.
class Studio {
public:
    struct Folders {
        Path DemoArt;
        Path ModuleArt;
        /// Keeps each picture's complete SVG and its PNG between builds.
        Path Work;
        Path Output;
    };

    Studio(Folders folders, Path rasteriser);

    /// Reads `<name>.svg` from the demo's art, or else from the module's.
    Drawing Load(const std::string& name) const;

    /// A GIF gets one frame for each colour of the palette, with the colours moving on by one class a frame.
    void Add(const std::string& file, const Drawing& drawing, Palette palette = {});
    /// Adds a small picture of a region of a drawing, stretched to a square.
    void AddThumbnail(const std::string& file, const Drawing& drawing, const Palette& palette, PixelRect region);
    /// Adds a drawing that shows other pictures, which it names by `Link`.
    void AddCollage(const std::string& file, const Drawing& drawing);
    static std::string Link(const std::string& file, size_t frame = 0);

    void Render() const;

private:
    /// The SVG text of each frame, by file name.
    using Pictures = std::map<std::string, std::vector<std::string>>;

    std::string Compose(const Drawing& drawing, const Palette& palette) const;
    bool RenderAll(const Pictures& pictures, bool always) const;
    bool RenderOne(const std::string& file, const std::vector<std::string>& frames, bool always) const;

    Folders _folders;
    Path _rasteriser;
    std::string _shared;
    Pictures _pictures;
    Pictures _collages;
};

} // namespace velmora::demo
