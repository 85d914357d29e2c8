#pragma once

#include "ui/lists/UIListItemBase.h"

class rtDataPKDungeonStage;

/// A row for a stage of the duel dungeon.
class UILevelItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(const rtDataPKDungeonStage* pkStage, std::string_view strLabel);
    const rtDataPKDungeonStage* GetData() const { return m_StageData; }

private:
    const rtDataPKDungeonStage* m_StageData = nullptr;
    engine::Handle<engine::Label> m_label;
};
