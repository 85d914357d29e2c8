#pragma once

#include <vector>

#include "ui/RUITools.h"

/// A button whose sprite shows whether it is the chosen one.
class UITab : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    virtual void SetSelect(bool bSelect);

    /// That of its own node, unless the template names another.
    engine::Handle<engine::Button> m_btnTab;
    engine::SpriteName m_strSelectSpriteName, m_StrNonSelectSpriteName;

protected:
    void OnFieldsSet() override;
};

/// A tab whose caption sinks and dims while it is not chosen.
class UITabEx : public UITab {
public:
    void Describe(engine::Fields& fields) override;
    void SetSelect(bool bSelect) override;

    engine::Handle<engine::Label> m_labelTabName;

protected:
    /// The places of rest are taken here, not at creation: a tab may be chosen before it is first shown.
    void OnFieldsSet() override;

    engine::Vec3 m_vLabelPos;
};

/// A tab with a row of grade sprites, which shrink while it is not chosen.
class UITabEquipCompose : public UITabEx {
public:
    void Describe(engine::Fields& fields) override;
    void SetSelect(bool bSelect) override;

private:
    std::vector<engine::Handle<engine::Sprite>> m_spriteGrade;
    std::vector<engine::Vec3> m_vGradePos;
    engine::Vec2 m_vGradeScale;
};
