#pragma once

#include <optional>

#include "engine/animation/ClipPlayer.h"
#include "foundation/math/Fader.h"
#include "ui/RUITools.h"

/// Counts a label up to its new value, so that a reward is seen arriving.
class UICountAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Whether numbers are abbreviated, or written out in groups of three.
    void Init(bool bMeasureString) { m_bMeasureString = bMeasureString; }
    /// Shows the value at once.
    void SetInfo(double dCount);
    /// Counts up to the value. A decrease, and the first value after 0, show at once.
    void SetMaxCount(double dCount);
    void SetAddCount(double dAddCount);

private:
    void OnEnabled() override;
    void OnFrame() override;
    void StartCounting();
    void Show(double dCount);
    void RestoreColor();

    engine::Handle<engine::Label> m_labelCount;
    engine::Handle<engine::ClipPlayer> m_animationCount;
    /// The label's own colour, kept while it wears the other.
    std::optional<engine::Color> m_colorOrg;
    engine::Color m_colorChange;
    double m_dCount = 0, m_dAddCount = 0, m_dTargetCount = 0;
    bool m_bMeasureString = true;
    Fader m_FaderCount;
};
