#pragma once

#include "ui/messages/UIAlram.h"

/// Announces a new level. It raises its record's close listener as it starts to fade.
class UIAlramLevelUp : public UIAlram {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_LEVEL_UP; }

    void OpenWindow() override;
    void OpenAnimationComplete() override;
    void SetAlramData(const stAlramData& setData) override;
    /// Swallows touches from now on, while the reward that follows is prepared.
    void OnScreenBlock() { SetBlocking(true); }

private:
    void OnFrame() override;
    void SetBlocking(bool bBlocking);
    engine::Routine CloseAfterShowing();

    engine::Handle<engine::Node> m_objLevel, m_objScreenBlock;
    engine::Handle<engine::Label> m_labelValue;
    engine::Handle<engine::TouchCamera> m_UICamera;
};
