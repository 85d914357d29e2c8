/*
 * Turns the visible items of a view into one batch of triangles and a short list of draw calls. A
 * rebuild first places each run of quads with the same paint in a call, then emits the vertices
 * call by call, so that each call covers one unbroken range of indices. Submitting needs only the
 * batch and the calls and can be repeated without a rebuild. The pieces point into the caller's
 * items and quads, and are read only during the rebuild.
 */
#include "engine/widgets/draw/Canvas.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/text/GlyphCache.h"

namespace engine {

namespace {

// Three small programs rather than one: a software rasteriser pays for every sample of every pixel.
constexpr char kPlainShader[] = "return vec4(color.rgb, 1.0) * color.a;";

/// extra.x is 1 for grey, extra.z 1 for muted: a green and a purple button that cannot be used look the same. Texels
/// carry their alpha in their colour, so the muted grey's floor does too, and a clear texel stays clear.
constexpr char kPictureShader[] = R"(
    vec4 texel = texture(image, uv, -0.5);
    float grey = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    grey = mix(grey, 0.32 * texel.a + 0.16 * grey, extra.z);
    vec3 rgb = mix(texel.rgb, vec3(grey), extra.x) * color.rgb;
    return vec4(rgb, texel.a) * color.a;
)";

/// The field is in the red channel. extra.y is its value at the edge of the ink; parameters are the page's (see
/// `GlyphCache::ShaderParameters`).
constexpr char kGlyphShader[] = R"(
    vec2 field = uv * parameters.xy;
    float perPixel = 0.5 * (length(dFdx(field)) + length(dFdy(field)));
    float cover = clamp((texture(image, vec2(uv.x, uv.y * parameters.z - parameters.w)).r - extra.y) / perPixel + 0.5,
                        0.0, 1.0);
    return vec4(color.rgb, 1.0) * (color.a * cover);
)";

/// A quad, and what is left of it after a cut by each side of a rectangle.
struct Polygon {
    // Each of the four cuts adds at most one corner to a convex quad, hence 4 + 4.
    std::array<Quad::Corner, 8> corners;
    size_t count = 0;

    /// Keeps the part where `side * (position[axis] - limit)` is not negative.
    void Cut(int axis, float side, float limit) {
        const auto depth = [&](const Quad::Corner& corner) { return side * (corner.position[axis] - limit); };
        // The usual case, a polygon wholly inside, is left as it is; so is an empty one.
        if (std::all_of(corners.begin(), corners.begin() + count, [&](auto& c) { return depth(c) >= 0; })) return;
        const Polygon whole = std::exchange(*this, {});
        for (size_t i = 0; i < whole.count; ++i) {
            const Quad::Corner &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
            if (depth(from) >= 0) Append(from);
            if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
            // The two depths lie on different sides, so the divisor is never zero. Depths of 3 and
            // -1 give 0.75. Source and colour are cut at the same share, which keeps texture and
            // gradient in place.
            const float t = depth(from) / (depth(from) - depth(to));
            Append(
                {Lerp(from.position, to.position, t), Lerp(from.source, to.source, t), Lerp(from.color, to.color, t)});
        }
    }

    void Append(const Quad::Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

Vec2 Placed(const Canvas::Item& item, const Vec2& local) {
    return item.origin + item.right * local.x + item.up * local.y;
}

// An untinted quad takes only the item's alpha. The grey here is that of the tint, while a
// picture's texels are greyed in its shader. Alpha is put back at the end, so that shade darkens
// without making anything more transparent.
Color Shown(const Canvas::Item& item, const Quad& quad, Color color) {
    color = color * (quad.tinted ? item.tint : kWhite.WithAlpha(item.tint.a));
    if (item.gray) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return (color * item.shade).WithAlpha(color.a);
}

}  // namespace

Canvas::Item Canvas::Item::Of(const Stack::Entry& entry, const Vec2& viewMiddle) {
    const Mat4& pose = entry.node->WorldMatrix();
    Widget& widget = *entry.widget;
    Rect clip = entry.clip;
    // The unlimited clip must not be moved, as later steps recognise it by comparison.
    if (clip != kEverywhere) clip = {clip.x - viewMiddle.x, clip.y - viewMiddle.y, clip.width, clip.height};
    // The order matters: fetching the quads may rebuild them, and the version read after that is
    // the new one. An entry's grey also mutes, a widget's own grey does not.
    return {&widget.Quads(),
            widget.QuadsVersion(),
            Vec2(pose[3]) * entry.scale + entry.shift - viewMiddle,
            Vec2(pose[0]) * entry.scale,
            Vec2(pose[1]) * entry.scale,
            clip,
            widget.GetColor().WithAlpha(entry.alpha),
            entry.shade,
            entry.gray || widget.IsGray(),
            entry.gray,
            entry.order.panelDepth};
}

void Canvas::Rebuild(const std::vector<Item>& items) {
    m_pieces.clear();
    m_calls.clear();
    m_batch.Clear();
    for (const Item& item : items) {
        // Items of one group must follow each other. Calls and overlaps are looked up from these
        // marks on, so paint is never merged across groups.
        if (m_calls.empty() || m_calls.back().group != item.group) {
            m_firstPieceOfGroup = m_pieces.size();
            m_firstCallOfGroup = m_calls.size();
        }
        for (auto first = item.quads->begin(), end = first; first != item.quads->end(); first = end) {
            end = std::find_if(first, item.quads->end(), [&](const Quad& quad) { return quad.paint != first->paint; });
            Place(item, {first, end});
        }
    }
    // Pieces that share a call may lie apart in the list, so they are gathered for each call;
    // within it they keep their order, and later ones stay on top.
    for (size_t call = 0; call < m_calls.size(); ++call) {
        m_calls[call].first = m_batch.IndexCount();
        for (const Piece& piece : m_pieces)
            if (piece.call == call)
                for (const Quad& quad : piece.quads) Emit(*piece.item, quad);
        m_calls[call].count = m_batch.IndexCount() - m_calls[call].first;
    }
}

// Expects at least one quad. The area is an upright box around the turned piece, so it may claim
// more overlap than there is, which costs a call but never spoils the order.
void Canvas::Place(const Item& item, std::span<const Quad> quads) {
    Vec2 low = quads.front().corners[0].position, high = low;
    for (const Quad& quad : quads) {
        for (const Quad::Corner& corner : quad.corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    const Rect area = Intersection(Around(Between(low, high), [&](Vec2 p) { return Placed(item, p); }), item.clip);
    // A piece that is clipped away opens no call and holds back no later one.
    if (IsEmpty(area)) return;

    // It joins the first call of its paint that comes no earlier than anything that it covers.
    size_t call = m_firstCallOfGroup;
    // Say call 0 has paint A and call 1 has paint B. A new piece of A that touches nothing in call
    // 1 joins call 0; one that overlaps it must start at call 1, finds no A there and opens call
    // 2.
    for (size_t i = m_firstPieceOfGroup; i < m_pieces.size(); ++i)
        if (m_pieces[i].call > call && !IsEmpty(Intersection(area, m_pieces[i].area))) call = m_pieces[i].call;
    while (call < m_calls.size() && m_calls[call].paint != quads.front().paint) ++call;
    if (call == m_calls.size()) m_calls.push_back({quads.front().paint, item.group});
    m_pieces.push_back({&item, quads, area, call});
}

void Canvas::Emit(const Item& item, const Quad& quad) {
    Polygon polygon;
    for (const Quad::Corner& corner : quad.corners)
        polygon.Append({Placed(item, corner.position), corner.source, Shown(item, quad, corner.color)});
    for (int axis = 0; axis < 2 && item.clip != kEverywhere; ++axis) {
        polygon.Cut(axis, 1, Lowest(item.clip)[axis]);
        polygon.Cut(axis, -1, Highest(item.clip)[axis]);
    }

    const auto vertex = [&](size_t i) {
        const Quad::Corner& corner = polygon.corners[i];
        return BatchVertex{
            {corner.position, 0}, corner.source, corner.color.Packed(), 0, {item.gray, quad.edge, item.muted, 0}};
    };
    // A cut can leave four corners too, and these also go in as a quad.
    if (polygon.count == 4) return m_batch.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
    // A fan from the first corner, which suits a convex shape: five corners make three triangles,
    // and fewer than three make none.
    for (size_t i = 2; i < polygon.count; ++i) m_batch.AddTriangle(vertex(0), vertex(i - 1), vertex(i));
}

// The origin puts back the middle of the view that was subtracted from the items' positions.
void Canvas::Submit(DrawQueue& queue, const Vec3& origin) const {
    BatchDraw draw;
    draw.batch = &m_batch;
    draw.transform[3] = Vec4(origin, 1);
    for (const Call& call : m_calls) {
        // A turned piece's box can meet the clip while its quads do not, which leaves a call
        // without indices.
        if (call.count == 0) continue;
        draw.first = call.first;
        draw.count = call.count;
        draw.texture = call.paint.texture;
        draw.shader = call.paint.glyphs ? kGlyphShader : draw.texture ? kPictureShader : kPlainShader;
        if (call.paint.glyphs) draw.parameters = GlyphCache::ShaderParameters(*draw.texture);
        queue.Add(draw, {call.group, 0});
    }
}

}  // namespace engine
