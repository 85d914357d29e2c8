#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "player/levels/StageLevelInfo.h"

/// Shows one spawn in the map.
class ToolObjectUnit : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetText(const std::string& text) { m_Text->SetText(text); }
    void SetSelect(bool bSelect) { m_objSelect->SetActive(bSelect); }
    void SetPosition(const engine::Vec3& vPos) { GetNode().SetPosition(vPos); }
    void SetDirection(const engine::Vec3& vDir) { GetNode().SetRotation(engine::Facing(vDir)); }
    void SetScale(float fScale) { GetNode().SetLocalScale(engine::Vec3(fScale)); }
    engine::Vec3 GetPosition() const { return GetNode().Position(); }
    engine::Vec3 GetDirection() const { return GetNode().Forward(); }

    /// The number of its spawn, by which edits find the record.
    int m_TUID = 0;
    /// Where that number is read again after a renumbering.
    std::shared_ptr<const Spawn> m_Spawn;
    engine::Handle<engine::Node> m_objSelect;

private:
    engine::Handle<engine::Label> m_Text;
};
