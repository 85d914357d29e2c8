#pragma once

#include <vector>

#include "data/records/CommDefine.h"
#include "engine/widgets/Sprite.h"

/// The centred row of stars that tells a piece of equipment's grade.
class GradeStars {
public:
    void Describe(engine::Fields& fields);

    void Show(EQUIP_GRADE eGrade);
    void Hide();
    /// The stars of a piece that the player lacks are unlit.
    void SetLit(bool bLit);

    engine::Handle<engine::Node> m_tranStar;

private:
    bool AddStar();

    int m_nDepthStar = 0, m_nSizeStar = 20;
    std::vector<engine::Handle<engine::Sprite>> m_listStar;
};
