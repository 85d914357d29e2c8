#pragma once

#include <memory>

#include "flow/leads/TutorialLead.h"
#include "ui/root/UIMode.h"

namespace engine {
class Camera;
}

/// The overlay on which leads play: it keeps all touches from the screens below, and shows the guide or the ring.
class UITutorialLead : public UIMode {
public:
    void Describe(engine::Fields& fields) override;

    /// Replaces a lead that is running. None, with the overlay hidden, when the type or the screen is not a lead's.
    TutorialLead* StartTutorialLead(TutorialLeadType leadType, TutorialLeadPhase leadPhase, UIMode* uiMode,
                                    CorvaneEventListener endEvent);
    bool IsActive() const { return m_bActive; }
    TutorialLead* GetCurTutorialLead() const { return m_CurTutorialLead.get(); }

    /// Taps on the guide and on the ring.
    void OnClickNpc();
    void OnClickTutorialLead();

private:
    void OnCreated() override;
    void OnFrame() override;
    void SetLocalize() override {}
    void OnLanguageChangeMode() override {}

    static std::shared_ptr<TutorialLead> CreateTutorialLead(TutorialLeadType leadType);
    void ShowNpcDescription();
    void OnTutorialLeadEnd();
    /// Whoever calls the lead keeps it alive: its last step drops it, and may start the next.
    void CallLead(void (TutorialLead::*operation)());

    std::shared_ptr<TutorialLead> m_CurTutorialLead;
    engine::Handle<engine::Camera> m_cameraTutorialLead, m_effectcameraTutorialLead;
    engine::Handle<engine::Node> m_objButton, m_objNpc;
    engine::Handle<engine::Label> m_labelNpcDescription;
    /// When above 0, the seconds until the speech ends by itself.
    float m_fHideNpcTime = 0;
    bool m_bActive = false;
    CorvaneEventListener OnTutorialLeadEndEvent;
};
