#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "player/levels/StageLevelInfo.h"

/// A marker whose meshes are tinted together.
class ToolObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ChangeColor(const engine::Color& color);
    void SetSize(float fSize) { GetNode().SetLocalScale(engine::Vec3(fSize)); }

protected:
    void OnCreated() override;

private:
    std::optional<engine::Color> m_color;
};

/// Shows where a spawn group lies.
class GroupObject : public ToolObject {
public:
    void SetSelect(bool bSelect);
    /// Moves to the middle of its spawns and grows around them. Without any it stays where it is.
    void Enclose();

    std::shared_ptr<SpawnGroup> m_SpawnGourp;
};

/// Keeps its node facing the same way as the main camera.
class ToolBilboard : public engine::Component {
    void OnLateFrame() override;
};
