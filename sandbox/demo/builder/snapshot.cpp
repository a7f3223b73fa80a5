/*
 * Draws a room as one SVG collage that links to pictures the studio renders separately.
 * AddSnapshot turns each thing into image elements, then stacks wall, floor, shadow strip, the
 * view through the windows and the things, in that order, because later SVG elements cover earlier
 * ones. Positions stay in world units, and the viewBox maps them to pixels.
 */
#include "snapshot.h"

#include <fmt/core.h>

namespace velmora::demo {
namespace {

// Both sizes have the same proportions, 160 pixels to the unit each way (900 / 5.625 and 800 / 5),
// so nothing is stretched.
constexpr Point SnapshotPixels{900, 800};
constexpr Point SnapshotSize{5.625, 5};
constexpr double ViewWidth = 11;
/// One tile of the floor, flattened as if seen from the front.
constexpr Point FloorTile{3, 1};

/// SVG's y runs down, so world heights are negated throughout.
std::string Image(const std::string& file, const Box& box, double turn = 0) {
    // SVG turns clockwise for positive angles, so a thing turned by 30 gets rotate(-30), about its
    // own centre.
    return fmt::format(
        R"svg(<image href="{}" x="{}" y="{}" width="{}" height="{}" preserveAspectRatio="none" transform="rotate({} {} {})"/>)svg",
        Studio::Link(file), box.Left(), -box.Top(), box.Size.X, box.Size.Y, -turn, box.Center.X, -box.Center.Y);
}

std::string Tiles(const std::string& file, Point tile, double bottom, double width) {
    // Tiles overlap by a hair, which hides the seams that smoothing would leave.
    const Point size{tile.X + 0.01, tile.Y};
    std::string svg;
    // The last tile may pass the end: a width of 7 with tiles of 3 gives three, reaching 9.
    for (double x = 0; x < width; x += tile.X)
        svg += Image(file, {{x + tile.X / 2, bottom + tile.Y / 2}, size});
    return svg;
}

std::string Niche(const Thing& niche, Studio& studio) {
    const Point centre{niche.Position.X, WallHeight / 2};
    std::string svg = Image(niche.What->Picture, {centre, niche.Size});
    for (const auto& [side, direction] : {std::pair{"niche_left", -1}, {"niche_right", 1}}) {
        const std::string file = fmt::format("{}.png", side);
        studio.Add(file, studio.Load(fmt::format("room/{}", side)));
        // Half the niche plus half a side puts the side's inner edge on the niche's outer edge.
        const Point offset{direction * (niche.Size.X + NicheSideWidth) / 2, 0};
        svg += Image(file, {centre + offset, {NicheSideWidth, WallHeight}});
    }
    return svg;
}

} // namespace

void AddSnapshot(const std::string& file, const Room& room, Studio& studio) {
    std::string windows;
    std::string things;
    for (const Thing& thing : room.Things) {
        const Box box{thing.Position, thing.Size};
        // A window counts twice: its mask opens the wall to the view here, and its picture is
        // still drawn among the things below.
        if (thing.What->Type == ItemType::Window)
            windows += Image(thing.What->Mask, box);
        things +=
            thing.What->Type == ItemType::Niche ? Niche(thing, studio) : Image(thing.What->Picture, box, thing.Turn);
    }

    // The view is centred on the avatar and keeps its picture's proportions: one of 22 by 10
    // becomes 11 by 5.
    const Box view{{room.AvatarX, 2}, {ViewWidth, ViewWidth * room.View->Size.Y / room.View->Size.X}};
    std::string svg = fmt::format(R"(<svg viewBox="{} {} {} {}">)", room.SnapshotX - SnapshotSize.X / 2, -WallHeight,
                                  SnapshotSize.X, SnapshotSize.Y);
    svg += Tiles(room.Wall->Picture, room.Wall->Size, 0, room.Width());
    svg += Tiles(room.Floor->Picture, FloorTile, -FloorTile.Y, room.Width());
    // The gradient "cast" is not defined in this text, so it has to come from the shared drawing
    // that Compose puts in front.
    svg += fmt::format(R"svg(<rect width="{}" height="0.4" fill="url(#cast)"/>)svg", room.Width());
    svg += fmt::format(R"svg(<mask id="windows">{}</mask><g mask="url(#windows)">{}</g>)svg", windows,
                       Image(room.View->Picture, view));
    studio.AddCollage(file, {svg + things + "</svg>", SnapshotPixels});
}

} // namespace velmora::demo
