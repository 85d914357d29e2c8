#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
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

/// Keeps a sign on the screen over a point above its parent, since widgets are drawn only by the screen's camera.
class ToolBilboard : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnLateFrame() override;

    engine::Handle<engine::Camera> m_screenCamera;
    engine::Vec3 m_offset;
};
