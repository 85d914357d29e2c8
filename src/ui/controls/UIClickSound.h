#pragma once

#include <string>

#include "engine/widgets/Touch.h"

/// Plays a sound when its node is clicked.
class UIClickSound : public engine::Component, public engine::TouchListener {
public:
    void Describe(engine::Fields& fields) override;

    void OnClick() override;
    void SetEnable(bool bEnable) { m_bEnable = bEnable; }

    std::string m_strClickSoune = "FX_select";

private:
    bool m_bEnable = true;
};
