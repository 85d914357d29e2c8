#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawQueue.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/draw/Quad.h"

namespace engine {

/// The triangles of one camera's widgets, clipped and sorted into as few draw calls as keep the picture the same.
class Canvas {
public:
    /// All that decides what a widget adds to the picture. Positions count from the middle of the view, where floats
    /// are fine however far from the world's origin the screen lies.
    struct Item {
        static Item Of(const Stack::Entry& entry, const Vec2& viewMiddle);

        const std::vector<Quad>* quads;
        uint64_t version;
        Vec2 origin, right, up;
        Rect clip;
        Color tint;
        float shade;
        /// Muted is the look of what cannot be used: grey in one narrow, dim range, whatever colour it had.
        bool gray, muted;
        int group;

        bool operator==(const Item&) const = default;
    };

    void Rebuild(const std::vector<Item>& items);
    void Submit(DrawQueue& queue, const Vec3& origin) const;

private:
    /// Neighbouring quads of one item that have the same paint.
    struct Piece {
        const Item* item;
        std::span<const Quad> quads;
        Rect area;
        size_t call;
    };
    struct Call {
        Paint paint;
        int group;
        uint32_t first = 0, count = 0;
    };

    void Place(const Item& item, std::span<const Quad> quads);
    void Emit(const Item& item, const Quad& quad);

    std::vector<Piece> m_pieces;
    std::vector<Call> m_calls;
    size_t m_firstPieceOfGroup = 0, m_firstCallOfGroup = 0;
    Batch m_batch;
};

}  // namespace engine
