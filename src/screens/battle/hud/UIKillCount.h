#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class Label;
class Picture;
}  // namespace engine

/// The banner that celebrates a streak of kills.
class UIKillCount : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// `strKillText` names the texture with the streak's lettering.
    void SetInfo(int nKillCount, double dReward, const std::string& strKillText);
    engine::Vec3 GetPosition() const;

private:
    void OnCreated() override { ShowParts(false); }
    void ShowParts(bool bShow);
    engine::Routine ShowBanner();

    engine::Handle<engine::ClipPlayer> m_aniKillEffectBG, m_aniKillText;
    engine::Handle<engine::Picture> m_texKillEffectBG, m_texKillText;
    engine::Handle<engine::Label> m_labelKillCount, m_labelKillReward;
};
