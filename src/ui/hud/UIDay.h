#pragma once

#include "engine/widgets/Label.h"

/// One survival day: its number, and whether a boss closes it.
class UIDay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// A day of 0 or less hides it.
    void SetInfo(int nDay, bool bBoss);

private:
    engine::Handle<engine::Node> m_objBoss, m_objNormal;
    engine::Handle<engine::Label> m_labelDay;
};
