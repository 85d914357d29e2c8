/*
 * Codes an animation with its events and creates event records by kind or by name. Each event is
 * stored as a kind tag followed by its fields, and on reading the tag picks the class that reads
 * the rest.
 */
#include "presentation/animation/AniInfo.h"

bool AniInfo::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    return CodeFields(mode, coder, m_strAniName, m_strAniPlayName, m_AniState, m_fBlendTime, m_bBlend, m_bLoop) &&
           CodeEntries(mode, coder, m_listAniEvent, [&](std::shared_ptr<AniEventInfo>& event) {
               // On reading the entry is still empty, so ATIT_Base is only a starting value for
               // the tag.
               AniEventInfoType tag = event ? event->GetAniEventInfoType() : ATIT_Base;
               coder.EncodeDecodeEnum(mode, tag);
               if (!event) event = CreateAniEventInfo(tag);
               // Of a kind this game does not know only the tag is read, and the next entry follows it.
               if (!event) return !coder.HasError();
               return event->EncodeDecode(mode, coder);
           });
}

std::shared_ptr<AniEventInfo> AniInfo::CreateAniEventInfo(AniEventInfoType eType) {
    switch (eType) {
        case ATIT_Base: return std::make_shared<AniEventInfo>();
        case ATIT_String: return std::make_shared<AniEvent_String>();
        case ATIT_Effect: return std::make_shared<AniEvent_Effect>();
        case ATIT_AttackHit: return std::make_shared<AniEvent_AttackHit>();
        case ATIT_PosDir: return std::make_shared<AniEvent_PosDir>();
    }
    return nullptr;
}

std::shared_ptr<AniEventInfo> AniInfo::CreateAniEventInfo(std::string_view strEventName) {
    for (const auto& [name, kind] : kAniEventKinds) {
        if (name != strEventName) continue;
        // This is not null, because each kind in the table has a case in the switch above; a new
        // kind needs one as well.
        auto event = CreateAniEventInfo(kind);
        event->m_strEventName = name;
        return event;
    }
    return nullptr;
}
