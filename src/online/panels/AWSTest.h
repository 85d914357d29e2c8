#pragma once

#include <array>

#include "engine/widgets/TextInput.h"
#include "player/records/GameData.h"

/// A developer's form of player fields, which it only logs.
class AWSTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnSumbit() { PrintVars(); }
    void Synchronize();
    /// The form is sent nowhere yet, so no answer comes back to fill it in, and nothing is checked before it goes.
    void refreshFromAWSSyncClient() {}
    void validate() const {}

private:
    static constexpr std::array kInputNames = {
        "m_inputGameInstallDate", "m_inputFacebookId",          "m_inputNickName",
        "m_inputCurStageIndex",   "m_inputPlayerUnitIndex",     "m_inputPlayerLevel",
        "m_inputAddStrength",     "m_inputAddIntelligence",     "m_inputAddAgility",
        "m_inputAddEnergy",       "m_inputSelectSoulStoneIndex"};

    void PrintVars() const;

    /// The record that the form stands for; it stays empty.
    GameData m_gameData;
    std::array<engine::Handle<engine::TextInput>, kInputNames.size()> m_inputs;
};
