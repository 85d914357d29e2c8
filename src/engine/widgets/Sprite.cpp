/*
 * Turns a named atlas entry into textured quads. A new name or atlas looks the entry up again and
 * invalidates the widget. Building then takes one of two routes: a fan of triangles for the radial
 * fill, or up to nine slices, cut to the part that is shown, for the others. The entry belongs to
 * the holder atlas, so the two are read together.
 */
#include "engine/widgets/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Rects.h"

namespace engine {

QUORVI_COMPONENT(Sprite);

namespace {

/// The sprite's rectangle in texture coordinates.
Rect SourceOf(const Atlas::Entry& entry, const Texture& page) {
    const Vec2 size(page.Width(), page.Height());
    const Rect& rect = entry.rect;
    // Atlas rectangles count y from the top, texture coordinates from the bottom: on a page 100
    // high, y 10 and height 20 become 0.7 to 0.9.
    return Between(Vec2(rect.x, size.y - rect.y - rect.height) / size,
                   Vec2(rect.x + rect.width, size.y - rect.y) / size);
}

}  // namespace

void FieldCodec<SpriteName>::Read(SpriteName& field, const Value& value, Node*) {
    field = value.ToText();
    if (!field.empty() && !Atlas::Holding(field)) value.Refuse("the name of a sprite");
}

void Sprite::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("atlas", m_atlas);
    fields.Add("sprite", m_name);
    fields.Add("gray", m_gray);
    fields.Add("borderScale", m_borderScale);
    fields.Add("fill", m_fill);
    fields.Add("amount", m_amount);
    fields.Add("reverse", m_reverse);
    fields.Operation("SetFillAmount", &Sprite::SetFillAmount);
}

void Sprite::OnFieldsSet() {
    Resolve();
    // Needs the entry that was just looked up; without one the size stays zero.
    if (m_size == Size(0)) SnapToSpriteSize();
    Widget::OnFieldsSet();
}

void Sprite::SetAtlas(Asset<Atlas> atlas) {
    if (atlas == m_atlas) return;
    m_atlas = std::move(atlas);
    Resolve();
}

void Sprite::SetSpriteName(std::string_view name) {
    if (name == m_name) return;
    m_name = name;
    Resolve();
}

void Sprite::Resolve() {
    m_entry = nullptr;
    Invalidate();
    if (m_name.empty()) return;
    if (Asset<Atlas> holder = m_atlas && m_atlas->Find(m_name) ? m_atlas : Atlas::Holding(m_name)) {
        m_holder = std::move(holder);
        m_entry = m_holder->Find(m_name);
    }
}

void Sprite::SnapToSpriteSize() {
    // An entry of 100 by 50 pixels at 2 pixels per unit gives 50 by 25.
    if (m_entry) SetSize(Size(glm::round(Extent(m_entry->rect) / m_holder->PixelsPerUnit())));
}

void Sprite::SetFill(Fill fill) {
    if (std::exchange(m_fill, fill) != fill) Invalidate();
}

void Sprite::SetFillAmount(float amount) {
    // A NaN counts as empty. Kept, it would differ from itself and invalidate on every call.
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (std::exchange(m_amount, amount) != amount) Invalidate();
}

// Cuts along one axis: y for the vertical fill, x for the others. An amount of 0.3 keeps 0 to 0.3,
// or 0.7 to 1 when reversed.
Rect Sprite::FilledPart() const {
    Vec2 low(0), high(1);
    if (m_fill != Fill::None) {
        const int axis = m_fill == Fill::Vertical ? 1 : 0;
        (m_reverse ? low : high)[axis] = m_reverse ? 1 - m_amount : m_amount;
    }
    const Rect whole = LocalRect();
    return Between(PointIn(whole, low), PointIn(whole, high));
}

void Sprite::Build(std::vector<Quad>& quads) {
    const Texture* page = m_entry ? m_holder->Page(m_entry->page) : nullptr;
    if (!page) return;
    if (m_fill == Fill::Radial) return BuildSector(quads, *page);
    const Rect shown = FilledPart();
    // When stretched, the slices are laid out inside the shown part, so none is cut. Otherwise
    // they are laid out over the whole rectangle and lose what lies outside the shown part.
    BuildSlices(quads, m_fill == Fill::Stretch ? shown : LocalRect(), shown, *page);
}

void Sprite::BuildSlices(std::vector<Quad>& quads, const Rect& place, const Rect& shown, const Texture& page) const {
    // The border holds left, top, right and bottom, in pixels; low means left and bottom.
    const Vec2 lowBorder(m_entry->border.x, m_entry->border.w), highBorder(m_entry->border.z, m_entry->border.y);
    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vec2 room = Extent(place) / glm::max(lowBorder + highBorder, Vec2(1e-6f));
    // Borders of 20 and 20 pixels in a place 30 wide leave room for 0.75 units per pixel, so at a
    // scale of 1 they shrink to 15 each and the middle column vanishes.
    const float unitsPerPixel = std::min({m_borderScale / m_holder->PixelsPerUnit(), room.x, room.y});

    const Rect source = SourceOf(*m_entry, page);
    const Vec2 texel = 1.0f / Vec2(page.Width(), page.Height());
    const Vec2 places[] = {Lowest(place), Lowest(place) + lowBorder * unitsPerPixel,
                           Highest(place) - highBorder * unitsPerPixel, Highest(place)};
    const Vec2 sources[] = {Lowest(source), Lowest(source) + lowBorder * texel, Highest(source) - highBorder * texel,
                            Highest(source)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell = Between({places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y});
            const Rect part = Intersection(cell, shown);
            // Without borders only the middle cell has an extent. Skipping the others also keeps
            // the division by the cell's extent from a zero.
            if (IsEmpty(part)) continue;
            const Rect cellSource = Between({sources[x].x, sources[y].y}, {sources[x + 1].x, sources[y + 1].y});
            // A slice cut to half its width takes half of its source too, so the picture is
            // cropped and not squeezed.
            const auto sourceAt = [&](Vec2 p) { return PointIn(cellSource, (p - Lowest(cell)) / Extent(cell)); };
            quads.push_back(MakeQuad(part, Between(sourceAt(Lowest(part)), sourceAt(Highest(part))), &page));
        }
    }
}

void Sprite::BuildSector(std::vector<Quad>& quads, const Texture& page) const {
    const Rect place = LocalRect(), source = SourceOf(*m_entry, page);
    const auto corner = [&](const Vec2& share) {
        return Quad::Corner{PointIn(place, share), PointIn(source, share), GradientAt(share.y)};
    };
    const auto onRim = [&](float turns) {
        const Vec2 way(std::sin(turns * 2 * kPi) * (m_reverse ? -1 : 1), std::cos(turns * 2 * kPi));
        // Dividing by the larger part pushes the point from the circle out to the rectangle's
        // edge: an eighth of a turn, (0.71, 0.71), becomes the corner (1, 1).
        return corner(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    // An eighth of a turn never goes round a corner of the rectangle.
    for (int eighth = 0; eighth / 8.0f < m_amount; ++eighth) {
        Quad& quad = quads.emplace_back();
        // An amount of 0.3 makes three pieces, ending at 0.125, 0.25 and 0.3; zero makes none.
        const Quad::Corner end = onRim(std::min(m_amount, (eighth + 1) / 8.0f));
        // The end is given twice, which makes the quad a triangle around the middle.
        quad.corners = {corner(Vec2(0.5f)), onRim(eighth / 8.0f), end, end};
        quad.paint.texture = &page;
    }
}

}  // namespace engine
