#pragma once

#include <optional>

#include "engine/widgets/Widget.h"
#include "foundation/math/Fader.h"
#include "ui/scenes/SceneManager.h"

/// The scene between two levels: it fills the pools for the selected stage, then loads that stage's scene.
class LoadingManager : public SceneManager {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    /// The level's scene has taken this one's place.
    void OnDestroyed() override;
    /// Shows the art and the player's emblem while the cover fades.
    void ShowArt(float fFromAlpha, float fToAlpha);
    engine::Routine StartScreenFade();
    engine::Routine Loading(std::string sceneName);

    engine::Handle<engine::Widget> m_spriteFadeScreen;
    engine::Handle<engine::Node> m_tranLevelEffect;
    Fader m_faderFadeScreen;
    /// Empty until the level is asked for.
    std::optional<engine::SceneLoad> m_levelLoad;
};
