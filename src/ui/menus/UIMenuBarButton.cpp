/*
 * Moves a bar's button between its looks. Show gives five faders their targets, and OnUpdate
 * advances them and writes the values to the sprites, collider and nodes. Init must run first, so
 * that the faders start from where the template put things. The bar passes one left edge through
 * its buttons in turn, which places them side by side.
 */
#include "ui/menus/UIMenuBarButton.h"

#include "engine/collision/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/RUITools.h"

namespace {

// Changes one coordinate, 0 for x and 1 for y, and keeps the others. No node is fine, as for a
// button without a badge.
void SetAxis(engine::Node* node, int axis, float value) {
    if (!node) return;
    engine::Vec3 position = node->LocalPosition();
    position[axis] = value;
    node->SetLocalPosition(position);
}

}  // namespace

void UIMenuBarButton::Describe(engine::Fields& fields) {
    fields.Add("m_tran", m_tran);
    fields.Add("m_ColBox", m_ColBox);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_spriteNormal", m_spriteNormal);
    fields.Add("m_spriteOn", m_spriteOn);
    fields.Add("m_labelName", m_labelName);
}

void UIMenuBarButton::Init() {
    ShowSelected(false);
    SetWidth(static_cast<int>(m_layout->normal.width));
    m_faderSpriteBGWidth.SetCurValue(m_layout->normal.width);
    m_faderSpriteBGMove.SetCurValue(m_tran->LocalPosition().x);
    m_faderSpriteIconSize.SetCurValue(static_cast<float>(m_spriteIcon->Width()));
    m_faderSpriteIconMove.SetCurValue(m_spriteIcon->GetNode().LocalPosition().y);
    if (m_tranBadge) m_faderBadgeMove.SetCurValue(m_tranBadge->LocalPosition().x);
}

void UIMenuBarButton::ShowSelected(bool bSelected) {
    RUITools::SetActive(m_spriteOn, bSelected);
    RUITools::SetActive(m_labelName, bSelected);
}

void UIMenuBarButton::ShowBadge(bool bShow) { RUITools::SetActive(m_tranBadge, bShow); }

void UIMenuBarButton::SetWidth(int nWidth) {
    m_spriteNormal->SetWidth(nWidth);
    m_spriteOn->SetWidth(nWidth);
    // The collider takes the same width, so the touch area follows what is drawn.
    m_ColBox->SetSize({nWidth, m_ColBox->GetSize().y, m_ColBox->GetSize().z});
}

void UIMenuBarButton::Show(const MenuBarLayout::Look& look, bool bSelected, float& fLeft) {
    // Starts from the current value, so a look chosen in the middle of a move carries on without a
    // jump.
    const auto moveTo = [](Fader& fader, float fTarget) { fader.Start(fader.GetCurValue(), fTarget, 0.1f); };
    ShowSelected(bSelected);
    moveTo(m_faderSpriteBGWidth, look.width);
    // The node sits at the button's centre: a left edge of -360 and a width of 184 give -268, and
    // the next button starts at -176.
    moveTo(m_faderSpriteBGMove, fLeft + look.width / 2);
    moveTo(m_faderSpriteIconSize, bSelected ? kSelectedIcon.size : kIcon.size);
    moveTo(m_faderSpriteIconMove, bSelected ? kSelectedIcon.y : kIcon.y);
    moveTo(m_faderBadgeMove, look.badgeX);
    fLeft += look.width;
}

void UIMenuBarButton::OnUpdate() {
    // The width's fader speaks for all five, since Show starts them together with the same
    // duration. It is asked before the update, so the last step is still written out.
    if (!m_faderSpriteBGWidth.IsDoing()) return;
    for (Fader* fader : {&m_faderSpriteBGWidth, &m_faderSpriteBGMove, &m_faderSpriteIconSize, &m_faderSpriteIconMove,
                         &m_faderBadgeMove})
        fader->Update(engine::DeltaTime());
    SetWidth(static_cast<int>(m_faderSpriteBGWidth.GetCurValue()));
    m_spriteIcon->SetWidth(static_cast<int>(m_faderSpriteIconSize.GetCurValue()));
    SetAxis(&m_spriteIcon->GetNode(), 1, std::trunc(m_faderSpriteIconMove.GetCurValue()));
    SetAxis(m_tran, 0, m_faderSpriteBGMove.GetCurValue());
    SetAxis(m_tranBadge, 0, m_faderBadgeMove.GetCurValue());
}
