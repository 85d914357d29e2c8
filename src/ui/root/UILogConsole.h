#pragma once

#include "engine/collision/Collider.h"
#include "engine/widgets/Label.h"
#include "ui/root/SceneInstance.h"

/// A log on the screen, for the developers' test panels.
class UILogConsole : public engine::Component, public SceneInstance<UILogConsole> {
public:
    void Describe(engine::Fields& fields) override;

    /// Adds a line to the scene's console, if it has one.
    static void SetText(std::string_view text);
    void AddText(std::string_view text);

private:
    void OnCreated() override { Register(this); }

    engine::Handle<engine::Label> m_label;
    engine::Handle<engine::BoxCollider> m_boxCollider;
    std::string m_string;
};
