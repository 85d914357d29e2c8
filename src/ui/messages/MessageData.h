/*
 * Describes a message box as plain data, with a maker for the kind that shows one text. The
 * message keeps a copy of the record and reads its answers and its closing rule from there.
 */
#pragma once

#include <string>

#include "data/records/CommDefine.h"
#include "engine/core/Listener.h"
#include "ui/popups/UI_ID.h"

class rtData;
class UIMessage;
using CorvaneEventListenerUIMessageParam = engine::Listener<void(UIMessage*)>;

/// A message for `PopUpManager::OpenMessageBox`.
struct stMessageData {
    UI_ID m_eUIID = UI_NONE;
    // Not owned, and shared by copies of the record.
    const rtData* m_rtData = nullptr;
    ITEM_TYPE m_eItemType = IT_NORMAL;
    std::string m_strIconName, m_strMessage, m_strEffectName, m_strSoundName;
    int32_t m_nValue = 0;
    float m_fValue = 0;
    bool m_bIconMessageTop = false, m_bAutoClose = false;
    /// A listener that is set has to close the message itself.
    CorvaneEventListenerUIMessageParam OnOKEvent, OnCancleEvent;
};

namespace MessageData {

inline stMessageData CreateMessageData() { return {}; }

// Without an okEvent the OK button simply closes the message. OnCancleEvent is left unset, so
// cancelling does the same. With bAutoClose the message also goes away unanswered.
inline stMessageData CreateMessageStringData(std::string strDescription, bool bAutoClose = false,
                                             CorvaneEventListenerUIMessageParam okEvent = {}) {
    stMessageData data = CreateMessageData();
    data.m_eUIID = UI_MESSAGE_STRING;
    data.m_strMessage = std::move(strDescription);
    data.m_bAutoClose = bAutoClose;
    data.OnOKEvent = std::move(okEvent);
    return data;
}

}  // namespace MessageData
