/*
 * Shows a grade as a centred row of stars. Star sprites are created only when a grade needs more
 * than exist, then kept and hidden or shown again by later calls.
 */
#include "ui/lists/GradeStars.h"

#include "foundation/helpers/Layout.h"
#include "foundation/resources/ResourceManager.h"
#include "ui/RUITools.h"

using RUITools::SetActive;

void GradeStars::Describe(engine::Fields& fields) {
    fields.Add("m_tranStar", m_tranStar);
    fields.Add("m_nDepthStar", m_nDepthStar);
    fields.Add("m_nSizeStar", m_nSizeStar);
}

bool GradeStars::AddStar() {
    const engine::Node* source = ResourceManager::Instance()->GetUITemplate("UI_Star");
    if (!source) return false;
    auto& star = engine::Instantiate(*source->Get<engine::Sprite>(), m_tranStar);
    star.GetNode().ResetLocalPose();
    star.GetNode().SetLayerOfTree(m_tranStar->GetLayer());
    star.SetSize(engine::Size(m_nSizeStar));
    // A depth of zero keeps the template's own.
    if (m_nDepthStar != 0) star.SetDepth(m_nDepthStar);
    m_listStar.emplace_back(&star);
    return true;
}

void GradeStars::Show(EQUIP_GRADE eGrade) {
    if (!m_tranStar) return;
    SetActive(m_tranStar, true);
    const int nStars = eGrade;
    // The loop also ends when a star cannot be made, so a missing template does not hang it.
    while (std::ssize(m_listStar) < nStars && AddStar()) {
    }
    for (int i = 0; i < std::ssize(m_listStar); ++i) {
        // Going from five stars to three hides the last two.
        SetActive(m_listStar[i], i < nStars);
        if (i >= nStars) continue;
        const float x = VelmorFuntion::GetPosForCenterSort(nStars, i, static_cast<float>(m_nSizeStar));
        m_listStar[i]->GetNode().SetLocalPosition({x, 0, 0});
    }
    // Show always lights the row, so SetLit(false) has to come after it.
    SetLit(true);
}

void GradeStars::Hide() { SetActive(m_tranStar, false); }

void GradeStars::SetLit(bool bLit) {
    for (engine::Sprite* star : m_listStar) star->SetSpriteName(bLit ? "Icon_Star_Img" : "Icon_Star_Back");
}
