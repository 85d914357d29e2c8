/*
 * Flies icons or texts from a start to an end point and reports the gain on arrival. The manager
 * takes an icon from its stack or makes one, SetInfo arms it, and the manager's OnFrame runs its
 * delay down through OnUpdate. The icon's own OnFrame then steers it until Arrive. After that the
 * manager puts the icon back on the stack for reuse.
 */
#include "ui/hud/UIGetItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/RandomPicks.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIGetItem);
QUORVI_COMPONENT(UIGetItemManager);

using engine::Normalized;
using engine::Vec3;

void UIGetItem::Describe(engine::Fields& fields) {
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelIcon", m_labelIcon);
    fields.Add("m_fMaxMoveSpeed", m_fMaxMoveSpeed);
}

void UIGetItem::SetInfo(const stGetItemEffect& itemEffect) {
    // Clears the listener of the last use, so SetEvent has to come after SetInfo.
    OnAddGetItemEvent = nullptr;
    m_GetItemEffect = itemEffect;
    m_fDelayTime = itemEffect.fDelayTime;
    m_vDir = itemEffect.vStartDir;
    GetNode().SetPosition(itemEffect.vStart);
    m_fader.Start(0, 0.8f, 0.3f, VelmorMath::easeOutCubic);
    m_faderRotate.Start(0, 1, 0.8f, VelmorMath::easeInCubic);

    const bool bText = !itemEffect.itemData && itemEffect.strSpriteName.empty();
    m_labelIcon->GetNode().SetActive(bText);
    m_labelIcon->SetText(itemEffect.strText);
    m_labelIcon->SetFontSize(itemEffect.nImageSizeW);
    m_spriteIcon->SetEnabled(!bText);
    UIFuntion::ShowItemIcon(m_spriteIcon, itemEffect.itemData);
    if (!itemEffect.itemData) m_spriteIcon->SetSpriteName(itemEffect.strSpriteName);
    m_spriteIcon->SetWidth(itemEffect.nImageSizeW);

    if (!itemEffect.strEffectName.empty())
        m_objEffect = EffectUse(OnEffectLayer(EffectManager::AddEffectInPool(itemEffect.strEffectName, &GetNode())));
    m_bFirst = m_bActive = true;
}

engine::Node* UIGetItem::OnEffectLayer(engine::Node* effect) const {
    if (effect) effect->SetLayerOfTree(engine::Layer(m_GetItemEffect.bEffectLayer ? "Effect" : "UI"));
    return effect;
}

void UIGetItem::OnUpdate() {
    // The delay runs on unscaled time, but the flight on scaled: with the game paused an icon can
    // appear and then stands still.
    m_fDelayTime = std::max(0.0f, m_fDelayTime - engine::UnscaledDeltaTime());
    if (m_fDelayTime == 0) SetActive(true);
}

float UIGetItem::AdvanceSpeed() {
    const bool bBursting = m_bFirst && m_fader.IsDoing();
    m_fader.Update(engine::DeltaTime());
    // The burst runs at the fader's own value, up to 0.8; afterwards the fader is a share of
    // m_fMaxMoveSpeed, ending between 1 and 1.5 times it.
    const float fSpeed = m_fader.GetCurValue() * (bBursting ? 1 : m_fMaxMoveSpeed);
    if (bBursting && !m_fader.IsDoing()) {
        const float fFrom = engine::RandomFloat(0, 0.5f);
        m_fader.Start(fFrom, engine::RandomFloat(1, 1.5f), 0.5f, VelmorMath::easeInCubic);
        // From here on the path may bend, and the end of the second fader starts no third.
        m_bFirst = m_GetItemEffect.bHard = false;
    }
    return fSpeed;
}

void UIGetItem::OnFrame() {
    const float fDeltaTime = engine::DeltaTime();
    if (!m_bActive || fDeltaTime <= 0) return;
    const Vec3 vFrom = GetNode().Position(), vHome = Normalized(m_GetItemEffect.vEnd - vFrom);
    const float fSpeed = AdvanceSpeed();
    m_faderRotate.Update(fDeltaTime);
    // Heading where home was a frame ago, it would circle it for good when frames are long.
    if (!m_GetItemEffect.bHard && !m_faderRotate.IsDoing()) m_vDir = vHome;
    // The pull towards home grows from 0 to 1 over 0.8 seconds, bending the flight round to the
    // end point.
    const Vec3 vTo = vFrom + (m_vDir * fSpeed + vHome * m_faderRotate.GetCurValue()) * fDeltaTime;
    GetNode().SetPosition(vTo);

    if (!m_GetItemEffect.bHard) m_vDir = Normalized(vTo - vFrom);
    // Home lying behind after the step means the end was passed. With the end at x = 10, a step
    // from 9 to 11 turns home from 1 to -1, the product is -1, and it arrives.
    if (glm::dot(vHome, Normalized(m_GetItemEffect.vEnd - vTo)) <= 0) Arrive();
}

void UIGetItem::Arrive() {
    const stGetItemEffect& request = m_GetItemEffect;
    GetNode().SetPosition(request.vEnd);
    m_bActive = false;
    if (!request.strArriveEffectName.empty())
        OnEffectLayer(EffectManager::AddEffectInPool(request.strArriveEffectName, request.vEnd, engine::kNoRotation));
    if (!request.strArriveSoundName.empty()) AudioManager::Instance()->SoundPlay(request.strArriveSoundName);
    EffectManager::DelEffectInPool(std::exchange(m_objEffect, {}).GetObject());
    // Runs last: the icon is not on the stack yet, so whatever the listener adds cannot take it
    // and overwrite the request.
    OnAddGetItemEvent(request.itemInfo);
}

void UIGetItemManager::Describe(engine::Fields& fields) { fields.Add("m_getItemTemplate", m_getItemTemplate); }

void UIGetItemManager::AddGetItem(stGetItemEffect itemEffectData, int nShowCount, bool bDelayTime) {
    for (int i = 0; i < nShowCount; ++i) {
        UIGetItem* icon = GetDeActiveGetItem();
        if (!icon) {
            icon = &engine::Instantiate(*m_getItemTemplate, &GetNode());
            icon->SetActive(false);
        }
        itemEffectData.vStartDir = Normalized(VelmorFuntion::GetRandomRoundPosition2D({}, 0.08f));
        icon->SetInfo(itemEffectData);
        // Only the first icon carries the listener, so ten icons still report one gain.
        if (i == 0) icon->SetEvent(itemEffectData.OnAddGetItemEvent);
        // Delays add up: draws of 0.1 and 0.15 after a start of 0 give 0, 0.1 and 0.25.
        if (bDelayTime) itemEffectData.fDelayTime += engine::RandomFloat(0.04f, 0.2f);
        m_listGetItem.emplace_back(icon);
    }
}

UIGetItem* UIGetItemManager::GetDeActiveGetItem() {
    if (m_stackGetItem.empty()) return nullptr;
    UIGetItem* icon = m_stackGetItem.back();
    m_stackGetItem.pop_back();
    return icon;
}

void UIGetItemManager::OnFrame() {
    // The test also hides and stacks the icon, which works because erase_if puts each element to
    // it exactly once.
    std::erase_if(m_listGetItem, [this](const engine::Handle<UIGetItem>& icon) {
        if (icon->IsActive()) {
            icon->OnUpdate();
            return false;
        }
        icon->SetActive(false);
        m_stackGetItem.push_back(icon);
        return true;
    });
}
