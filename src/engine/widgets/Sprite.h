#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// How a sprite shows a part of itself. `Stretch` narrows it, so that a nine-slice bar keeps both its ends; the others
/// cut it: from the left, from the bottom, or clockwise from the top.
QUORVI_ENUM_CLASS(Fill, None, Stretch, Horizontal, Vertical, Radial);

/// A sprite's name as a template field, which must be empty or name a sprite of some atlas.
struct SpriteName : std::string {
    using std::string::operator=;
};

/// A picture from an atlas, nine-sliced when the atlas gives it a border. Without a size it takes the sprite's own.
class Sprite : public Widget {
public:
    void Describe(Fields& fields) override;

    /// The atlas it was given, or else the one that its sprite was found in.
    const Asset<Atlas>& GetAtlas() const { return m_atlas ? m_atlas : m_holder; }
    /// The atlas to look in first. A name that is not there is looked for in the others.
    void SetAtlas(Asset<Atlas> atlas);
    const std::string& GetSpriteName() const { return m_name; }
    /// Keeps the size. An empty or unknown name draws nothing.
    void SetSpriteName(std::string_view name);
    bool IsKnown() const { return m_entry != nullptr; }
    /// Whether it is nine-sliced, as a panel, a card or a button is, rather than drawn to an outline of its own.
    bool IsSliced() const { return m_entry && m_entry->border != Vec4(0); }
    /// Takes the size that the sprite was drawn for.
    void SnapToSpriteSize();

    bool IsGray() const override { return m_gray; }
    void SetGray(bool gray) { m_gray = gray; }

    Fill GetFill() const { return m_fill; }
    void SetFill(Fill fill);
    float FillAmount() const { return m_amount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    void OnFieldsSet() override;
    void Build(std::vector<Quad>& quads) override;
    void BuildSlices(std::vector<Quad>& quads, const Rect& place, const Rect& shown, const Texture& page) const;
    void BuildSector(std::vector<Quad>& quads, const Texture& page) const;
    Rect FilledPart() const;
    void Resolve();

    Asset<Atlas> m_atlas, m_holder;
    SpriteName m_name;
    const Atlas::Entry* m_entry = nullptr;
    Fill m_fill = Fill::None;
    float m_amount = 1, m_borderScale = 1;
    bool m_reverse = false, m_gray = false;
};

template <class T>
struct FieldCodec;

template <>
struct FieldCodec<SpriteName> {
    static void Read(SpriteName& field, const Value& value, Node* holder);
};

}  // namespace engine
