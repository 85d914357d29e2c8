#pragma once

#include "engine/animation/ClipPlayer.h"
#include "tools/character/CharacterToolUnit.h"
#include "tools/framework/ToolCamera.h"

namespace CorvaneTool {

/// Circles the character on show, and shakes when its events say so.
class CharacterToolCameraManager : public ToolCamera {
public:
    void Describe(engine::Fields& fields) override;
    using ToolCamera::EnableFollowTarget;
    /// Looks it in the face.
    void EnableFollowTarget(CharacterToolUnit& unit);
    bool OnEvent_PlayCameraEffect(const AniEventInfo& eventInfo);
    /// Nothing for an empty or unknown name.
    void PlayCameraEffect(const std::string& strAni);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Handle<CharacterToolUnit> m_unitTarget;
    engine::Handle<engine::ClipPlayer> m_AniCameraEffect;
};

}  // namespace CorvaneTool
