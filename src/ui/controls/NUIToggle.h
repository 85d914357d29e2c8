/*
 * Holds two nodes as template fields; subclasses can reach both and override the switch.
 */
#pragma once

#include "engine/scene/Node.h"

/// Shows one of two nodes.
class NUIToggle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    virtual void ChangeToggle(bool bSelect);

protected:
    engine::Handle<engine::Node> m_objSelect, m_objNonSelect;
};
