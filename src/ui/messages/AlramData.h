/*
 * Describes a notification as plain data and offers makers for the common kinds. A maker starts
 * from the defaults, sets the id and fills just the fields that its kind reads.
 */
#pragma once

#include <string>

#include "engine/core/Listener.h"
#include "ui/popups/UI_ID.h"

class rtData;
class UIAlram;
using CorvaneEventListenerUIAlramParam = engine::Listener<void(UIAlram*)>;

/// Whether a notification plays the open animation or fades in.
QUORVI_ENUM(AlramOpenAniType, AOAT_Base, AOAT_Fade);

/// A notification for `PopUpManager::OpenAlramUI`.
struct stAlramData {
    UI_ID m_eUIID = UI_NONE;
    AlramOpenAniType m_eOpenType = AOAT_Base;
    // Not owned. Copies of the record share the pointer, so the data must outlive them.
    const rtData* m_rtData = nullptr;
    std::string m_strIconName, m_strMessage, m_strEffectName, m_strSoundName;
    int32_t m_nValue = 0;
    float m_fValue = 0;
    /// Seconds of game time.
    float m_fCloseTime = 2;
    CorvaneEventListenerUIAlramParam OnOpenEvent, OnCloseEvent;
};

namespace AlramData {

inline stAlramData CreateAlramData() { return {}; }

// UIAlramLevelUp times itself, so m_fCloseTime can keep its default here: it closes after its own
// 1.5 seconds.
inline stAlramData CreateAlramLevelUpData(int nLevel, int nRewardCount, CorvaneEventListenerUIAlramParam closeEvent) {
    stAlramData data = CreateAlramData();
    data.m_eUIID = UI_LEVEL_UP;
    data.m_nValue = nLevel;
    // m_nValue already holds the level, so the count travels in the float. A float keeps whole
    // numbers exact up to 16,777,216.
    data.m_fValue = static_cast<float>(nRewardCount);
    data.OnCloseEvent = std::move(closeEvent);
    return data;
}

inline stAlramData CreateAlramLineMessageData(std::string strMessage) {
    stAlramData data = CreateAlramData();
    data.m_eUIID = UI_ALRAM_LINE_MESSAGE;
    data.m_strMessage = std::move(strMessage);
    return data;
}

}  // namespace AlramData
