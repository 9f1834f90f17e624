#pragma once

#include "canvas/canvas.h"
#include "frame/move.h"
#include "frame/surface_rect.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TDrawTarget;

// Canvas calls kept to be drawn later, in the order they came, each with the
// brush it was made with and copies of its points and text. Commands, points
// and bytes live in three flat buffers, commands addressing the other two by
// offset; emptying the list keeps their storage, so a frame no larger than
// one before it allocates nothing. A region's polygon (ShiftedPolygon) is
// kept as which points and which offset, not as a copy: the map's points
// are held once, by the region table, which outlives every form.
//
// A list can follow another: each call is then compared with the next of
// the other's, moved by one vector that the first call decides, and kept
// only from the first call that differs, when the matching calls before it
// are copied in. A frame that only moves the one before it keeps nothing.
// A region's polygon matches by its points' place and count and by its
// offset, without reading a point.
class TDrawList final : public TCanvas {
public:
    // Text is measured by the surface the list is drawn onto.
    explicit TDrawList(TDrawTarget& surface) : surface_(surface) {}

    void Polygon(std::span<const TPoint> points) override;
    void ShiftedPolygon(std::span<const TMapPoint> points, std::int32_t ox, std::int32_t oy,
                        std::vector<TPoint>& shifted) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    int TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    // The area to the background colour, in the order of the other calls.
    void FillBackground(const TSurfaceRect& area);

    bool Empty() const { return commands_.empty() && matched_ == 0; }
    // The texts it writes, in the order written.
    std::vector<std::string> Texts() const;
    // No command changes a pixel outside this; not cut to the surface.
    const TSurfaceRect& Bounds() const { return bounds_; }
    // Drawn moved by the vector, which must keep every coordinate in 32
    // bits (FitsMoved).
    void DrawOnto(TDrawTarget& target, const TMove& move = {}) const;
    bool FitsMoved(const TMove& move) const { return commands_.empty() || StaysIn32Bits(coordinates_, move); }
    void Clear();

    // Calls from now on follow `base`, which must outlive the following.
    void Follow(const TDrawList& base);
    // Whether every call of the base has come, moved by Move(), and nothing else.
    bool FollowsAll() const;
    TMove Move() const { return move_.value_or(TMove{}); }
    // Keeps the calls that matched, so that the list holds all it was given.
    void StopFollowing();
    // The calls before the first one that draws: what they clear of a
    // surface that is all background changes nothing there.
    void DropLeadingClears();

private:
    enum class TOperation : std::uint8_t { Polygon, ShiftedPolygon, Ellipse, Text, FillBackground };
    struct TCommand {
        TOperation Operation;
        TBrush Brush;
        // The ellipse's box, the text's position, the filled area, or the
        // box of the polygon's points (shifted), inclusive.
        TSurfaceRect Box;
        // What the command may change, as Bounds.
        TSurfaceRect Touched;
        // Where the points or bytes start in their buffer, and how many;
        // for a shifted polygon, how many of the caller's points.
        std::size_t First = 0;
        std::size_t Count = 0;
        // A shifted polygon's points, where the caller keeps them, and the
        // offset they are drawn less.
        const TMapPoint* Region = nullptr;
        TPoint Offset = {};
    };

    void Add(const TCommand& command);
    // Bounds and coordinates take the command in.
    void Cover(const TCommand& command, bool first);
    // Whether the call is the next of the base's, moved as the ones before.
    bool Matches(const TCommand& call, std::span<const TPoint> points, std::string_view bytes);
    // The move from the base's command to the call, when there can be one.
    std::optional<TMove> MoveTo(const TCommand& call, const TCommand& next, std::span<const TPoint> points) const;
    void AddMoved(const TDrawList& from, const TCommand& command, const TMove& move);

    TDrawTarget& surface_;
    std::vector<TCommand> commands_;
    std::vector<TPoint> points_;
    std::vector<char> bytes_;
    TSurfaceRect bounds_;
    // Holds every coordinate the commands hold, edges inclusive.
    TSurfaceRect coordinates_;
    const TDrawList* base_ = nullptr;
    std::size_t matched_ = 0;
    std::optional<TMove> move_;
    mutable std::vector<TPoint> moved_;
};
