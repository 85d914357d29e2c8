#pragma once

#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Label;
}  // namespace engine

class UIButtonEffect;

using CorvaneEventListenerUIListItemBaseParam = engine::Listener<void(UIListItemBase*)>;

/// One day that the time machine can go to.
class UITimeMachineItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(int nCurDay, int nJumpDay, bool bLock);
    int GetJumpDay() const { return m_nJumpDay; }
    /// In gems.
    double GetCost() const { return m_dCost; }
    /// Nothing on a locked row.
    void OnClickTimeMachine();

    CorvaneEventListenerUIListItemBaseParam OnClickEvent;

private:
    engine::Handle<engine::Node> m_objFuture, m_objBack, m_objLock;
    engine::Handle<engine::Label> m_labelDay, m_labelCost;
    engine::Handle<UIButtonEffect> m_UIButtonEffect;
    int m_nJumpDay = 1;
    double m_dCost = 1;
    bool m_bLock = false;
};

/// Every tenth day from the first, but for the present one.
class UITimeMachineList : public UIListBase {
public:
    /// Days more than `nMaxStepCount` steps from the first are locked.
    void SetInfo(int nCurDay, int nMaxStepCount, const CorvaneEventListenerUIListItemBaseParam& clickEvent);
    static int GetJumpDay(int nStep) { return nStep * 10 + 1; }

private:
    void UpdateDragList(int nStartIndex) override;

    std::vector<int> m_listStep;
    int m_nCurDay = 1, m_nMaxStepCount = 0;
    CorvaneEventListenerUIListItemBaseParam OnClickEvent;
};
