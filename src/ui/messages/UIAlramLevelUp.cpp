#include "ui/messages/UIAlramLevelUp.h"

#include "presentation/effects/EffectManager.h"
#include "ui/UISound.h"

QUORVI_COMPONENT(UIAlramLevelUp);

namespace {

constexpr float kShowSeconds = 1.5f;

}  // namespace

void UIAlramLevelUp::Describe(engine::Fields& fields) {
    UIAlram::Describe(fields);
    fields.Add("m_objLevel", m_objLevel);
    fields.Add("m_labelValue", m_labelValue);
    fields.Add("m_objScreenBlock", m_objScreenBlock);
    fields.Add("m_UICamera", m_UICamera);
}

void UIAlramLevelUp::SetAlramData(const stAlramData& setData) {
    UIAlram::SetAlramData(setData);
    RUITools::SetLabelText(m_labelValue, engine::Format("Lv. {0}", setData.m_nValue));
    SetBlocking(false);
}

void UIAlramLevelUp::SetBlocking(bool bBlocking) {
    RUITools::SetActive(m_objScreenBlock, bBlocking);
    RUITools::SetEnable(m_UICamera, bBlocking);
}

void UIAlramLevelUp::OpenWindow() {
    UIAlram::OpenWindow();
    RUITools::SetActive(m_objLevel, true);
    PlayUISound("FX_hero_levelup");
    // Opened again while it shows, it must not raise its listener twice.
    StopRoutines();
    StartRoutine(CloseAfterShowing());
}

engine::Routine UIAlramLevelUp::CloseAfterShowing() {
    co_await engine::Seconds(kShowSeconds);
    m_AlramData.OnCloseEvent(this);
    Close();
}

void UIAlramLevelUp::OpenAnimationComplete() {
    // At the level's place, and in the notice's drawing, so that it falls under the notice's words.
    if (m_objLevel) EffectManager::AddEffectInPool("FX_UI_acquire_success", m_objLevel.Get());
}

void UIAlramLevelUp::OnFrame() {
    if (m_bClosing) UIAlram::OnFrame();
}
