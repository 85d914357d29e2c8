#pragma once

#include <array>

#include "engine/widgets/TextInput.h"

/// A developer's form of player fields, which it only logs.
class AWSTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnSumbit() { PrintVars(); }
    void Synchronize();

private:
    static constexpr std::array kInputNames = {
        "m_inputGameInstallDate", "m_inputFacebookId",          "m_inputNickName",
        "m_inputCurStageIndex",   "m_inputPlayerUnitIndex",     "m_inputPlayerLevel",
        "m_inputAddStrength",     "m_inputAddIntelligence",     "m_inputAddAgility",
        "m_inputAddEnergy",       "m_inputSelectSoulStoneIndex"};

    void PrintVars() const;

    std::array<engine::Handle<engine::TextInput>, kInputNames.size()> m_inputs;
};
