#pragma once

#include <string>

#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ItemInfo;

/// Celebrates a further level of an artifact.
class UIArtifactLevelUp : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_ARTIFACT_LEVEL_UP; }
    void SetInfo(const ItemInfo& artifact);

private:
    void OnLanguageChange() override;
    void SetDescription();

    /// The artifact's name, as a text key, and the level it reached, for the description in any language.
    std::string m_strNameKey;
    int m_nLevel = 0;
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelDescription, m_labelLevelCount;
};
