#pragma once

#include "engine/scene/Node.h"
#include "foundation/math/Fader.h"

namespace engine {
class BoxCollider;
class Label;
class Sprite;
}  // namespace engine

/// The widths of a bar's buttons, and where their badges sit, in each of the three looks.
struct MenuBarLayout {
    struct Look {
        float width, badgeX;
    };
    Look selected, off, normal;
};

/// A button of a bottom bar. The selected one widens, lights, lifts a larger icon and shows its name while the others
/// make room. Each look takes the running left edge of the layout, and moves it on by its width.
class UIMenuBarButton {
public:
    static constexpr float kLeftEdge = -360;
    /// The icon's side and height over the middle, as the template gives them for a button that is not selected.
    struct IconLook {
        float size, y;
    };
    static constexpr IconLook kIcon{56, 0}, kSelectedIcon{70, 17};

    void Init();
    void OnUpdate();
    void OnClick(float& fLeft) { Show(m_layout->selected, true, fLeft); }
    void OnOff(float& fLeft) { Show(m_layout->off, false, fLeft); }
    void OnNormal(float& fLeft) { Show(m_layout->normal, false, fLeft); }
    void ShowBadge(bool bShow);

protected:
    explicit UIMenuBarButton(const MenuBarLayout& layout) : m_layout(&layout) {}
    void Describe(engine::Fields& fields);

    engine::Handle<engine::Node> m_tranBadge;
    engine::Handle<engine::BoxCollider> m_ColBox;
    engine::Handle<engine::Sprite> m_spriteIcon;

private:
    void Show(const MenuBarLayout::Look& look, bool bSelected, float& fLeft);
    void ShowSelected(bool bSelected);
    void SetWidth(int nWidth);

    const MenuBarLayout* m_layout;
    engine::Handle<engine::Node> m_tran;
    engine::Handle<engine::Sprite> m_spriteNormal, m_spriteOn;
    engine::Handle<engine::Label> m_labelName;
    Fader m_faderSpriteBGWidth, m_faderSpriteBGMove, m_faderSpriteIconSize, m_faderSpriteIconMove, m_faderBadgeMove;
};
