/*
 * Looks a typed code up in the tuning list and marks the number found there in m_nOpenCheatType,
 * which IsOpenCheat tests.
 */
#include "data/CheatManager.h"

#include "data/CorvaneDataManager.h"
#include "foundation/helpers/BitwiseOperation.h"

QUORVI_COMPONENT(CheatManager);

void CheatManager::CheatKey(std::string_view text) {
    using namespace CorvaneDataManager;
    // Checked beforehand, because TuningInt would log an error for an unknown key and read it as
    // 0.
    if (GetMethod() && GetMethod()->GetKeyValue(text)) {
        BitwiseOperation::SetBitSet(m_nOpenCheatType, TuningInt(text));
        return;
    }
    engine::TheWorld().Get<CheatWarningPort>().OpenMessageBoxOK(ToLocalize("$strKey_UI_Warning"),
                                                                "잘못 입력하셨습니다.", ToLocalize("$strKey_UI_OK"));
}

bool CheatManager::IsOpenCheat(CHEAT_TYPE type) const { return BitwiseOperation::CheckBitSet(m_nOpenCheatType, type); }
