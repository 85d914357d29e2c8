#pragma once

#include <string>
#include <string_view>

#include "data/serializers/Serializer.h"
#include "engine/core/Listener.h"
#include "engine/core/Math.h"

QUORVI_ENUM(AniEventInfoType, ATIT_Base, ATIT_String, ATIT_Effect, ATIT_AttackHit, ATIT_PosDir);

namespace AniEventName {

inline constexpr std::string_view kAttackHit = "OnEvent_AttackHit";
inline constexpr std::string_view kShowEffect = "OnEvent_ShowEffect";
inline constexpr std::string_view kHideEffect = "OnEvent_HideEffect";
inline constexpr std::string_view kRuneEffect = "OnEvent_RuneEffect";
inline constexpr std::string_view kAttackHitStart = "OnEvent_AttackHit_Start";
inline constexpr std::string_view kAttackHitEnd = "OnEvent_AttackHit_End";
inline constexpr std::string_view kCameraShake = "OnEvent_CameraShakking";
inline constexpr std::string_view kSoundPlay = "OnEvent_SoundPlay";
inline constexpr std::string_view kSoundStop = "OnEvent_SoundStop";
inline constexpr std::string_view kStartHide = "OnEvent_StartHide";
inline constexpr std::string_view kEndHide = "OnEvent_EndHide";
inline constexpr std::string_view kDashStart = "OnEvent_Dash_Start";
inline constexpr std::string_view kAttackTrail = "OnEvent_AttackTrail";

}  // namespace AniEventName

/// Every event name, with the kind of record that it is made as.
inline constexpr std::pair<std::string_view, AniEventInfoType> kAniEventKinds[] = {
    {AniEventName::kAttackHit, ATIT_AttackHit}, {AniEventName::kShowEffect, ATIT_Effect},
    {AniEventName::kHideEffect, ATIT_String},   {AniEventName::kRuneEffect, ATIT_Effect},
    {AniEventName::kAttackHitStart, ATIT_Base}, {AniEventName::kAttackHitEnd, ATIT_Base},
    {AniEventName::kCameraShake, ATIT_String},  {AniEventName::kSoundPlay, ATIT_String},
    {AniEventName::kSoundStop, ATIT_String},    {AniEventName::kStartHide, ATIT_Base},
    {AniEventName::kEndHide, ATIT_Base},        {AniEventName::kDashStart, ATIT_Base},
    {AniEventName::kAttackTrail, ATIT_PosDir}};

/// Something that happens at one moment of an animation.
class AniEventInfo : public Serializer {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;
    virtual AniEventInfoType GetAniEventInfoType() const { return ATIT_Base; }

    /// The record as that kind, or none. The file's tag decides the kind, so a handler cannot tell it from the name.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    /// The moment within one pass of the clip, 0..1.
    float m_fEventTimeScale = 0;
    std::string m_strEventName;
    /// It still fires when the animation ends before the moment.
    bool m_bForceExcute = false;
    /// What it started is undone when the animation ends.
    bool m_bDelChange = false;
    int m_nLayerForTool = 0;
};

/// An event that names an effect to hide, a sound or a camera shake.
class AniEvent_String : public AniEventInfo {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;
    AniEventInfoType GetAniEventInfoType() const override { return ATIT_String; }

    std::string m_strValue;
};

/// An event that shows an effect at a bone.
class AniEvent_Effect : public AniEventInfo {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;
    AniEventInfoType GetAniEventInfoType() const override { return ATIT_Effect; }

    std::string m_strEffectName, m_strBoneName;
    bool m_bFollow = false;
};

/// An event at a place and a turn relative to the unit.
class AniEvent_PosDir : public AniEventInfo {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;
    AniEventInfoType GetAniEventInfoType() const override { return ATIT_PosDir; }

    engine::Vec3 GetOffsetPos() const { return {m_vOffsetPosX, m_vOffsetPosY, m_vOffsetPosZ}; }
    /// Euler angles.
    engine::Vec3 GetOffsetDir() const { return {m_vOffsetDirX, m_vOffsetDirY, m_vOffsetDirZ}; }
    void SetOffsets(const engine::Vec3& position, const engine::Vec3& angles);

    float m_vOffsetPosX = 0, m_vOffsetPosY = 0, m_vOffsetPosZ = 0;
    float m_vOffsetDirX = 0, m_vOffsetDirY = 0, m_vOffsetDirZ = 0;
};

/// The moment at which an attack lands or its shot leaves.
class AniEvent_AttackHit : public AniEvent_PosDir {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;
    AniEventInfoType GetAniEventInfoType() const override { return ATIT_AttackHit; }

    std::string m_strEffectName, m_strBoneName;
};

using CorvaneAniEventListenerEventParam = engine::Listener<bool(const AniEventInfo&)>;
