/*
 * Codes the event records, with one field list per class serving both reading and writing. Each
 * kind codes its base's fields first and gives up if that fails. The order of the fields is the
 * data format, so reordering them makes existing data unreadable.
 */
#include "presentation/animation/AniEventInfo.h"

bool AniEventInfo::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    return CodeFields(mode, coder, m_fEventTimeScale, m_strEventName, m_bForceExcute, m_bDelChange, m_nLayerForTool);
}

bool AniEvent_String::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    return AniEventInfo::EncodeDecode(mode, coder) && CodeFields(mode, coder, m_strValue);
}

bool AniEvent_Effect::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    return AniEventInfo::EncodeDecode(mode, coder) &&
           CodeFields(mode, coder, m_strEffectName, m_strBoneName, m_bFollow);
}

bool AniEvent_PosDir::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    return AniEventInfo::EncodeDecode(mode, coder) &&
           CodeFields(mode, coder, m_vOffsetPosX, m_vOffsetPosY, m_vOffsetPosZ, m_vOffsetDirX, m_vOffsetDirY,
                      m_vOffsetDirZ);
}

void AniEvent_PosDir::SetOffsets(const engine::Vec3& position, const engine::Vec3& angles) {
    m_vOffsetPosX = position.x;
    m_vOffsetPosY = position.y;
    m_vOffsetPosZ = position.z;
    m_vOffsetDirX = angles.x;
    m_vOffsetDirY = angles.y;
    m_vOffsetDirZ = angles.z;
}

bool AniEvent_AttackHit::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    // The base here is AniEvent_PosDir, so the data holds the five common fields, then six
    // offsets, then these two names.
    return AniEvent_PosDir::EncodeDecode(mode, coder) && CodeFields(mode, coder, m_strEffectName, m_strBoneName);
}
