#pragma once

#include "engine/widgets/Label.h"

namespace engine {

/// Keeps its active children side by side, each as wide as its widget or its text: an icon stays beside its amount
/// however many digits that has.
class Lineup : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    float m_gap = 4;
    /// Within the widget of its own node.
    Align m_align = Align::Center;
};

}  // namespace engine
