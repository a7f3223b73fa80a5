#pragma once

namespace velmora::demo {

// The module's measures, in world units. The demo has to agree with assets/config.
constexpr double WallHeight = 4.5;
constexpr double RoomWidth = 15;
constexpr double SpaceWidth = 5;
constexpr double PixelsPerUnit = 240;
constexpr double SneakerPixelsPerUnit = 1080;
constexpr double NicheSideWidth = 0.15;

/// World units, y up.
struct Point {
    double X = 0;
    double Y = 0;

    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
};

struct Box {
    Point Center;
    Point Size;

    double Left() const { return Center.X - Size.X / 2; }
    double Right() const { return Center.X + Size.X / 2; }
    double Bottom() const { return Center.Y - Size.Y / 2; }
    double Top() const { return Center.Y + Size.Y / 2; }
    Box At(Point origin) const { return {Center + origin, Size}; }

    /// Boxes that only touch overlap, as they do in the editor.
    bool Overlaps(const Box& other) const {
        return Right() >= other.Left() && Left() <= other.Right() && Top() >= other.Bottom() && Bottom() <= other.Top();
    }
};

} // namespace velmora::demo
