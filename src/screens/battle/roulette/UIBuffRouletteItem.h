#pragma once

#include <vector>

#include "ui/rewards/UICardItem.h"

namespace engine {
class Label;
}  // namespace engine

class UIBuff;
class rtDataBuffItem;

/// A card of the buff roulette.
class UIBuffRouletteItem : public UICardItem {
public:
    void Describe(engine::Fields& fields) override;

    using UICardItem::SetInfo;
    /// Lays it face down, empty and deaf to touches.
    void SetInfo();
    /// Puts that prize on its face.
    void SetSelectInfo(const rtDataBuffItem* buffItem);
    /// None until it was chosen.
    const rtDataBuffItem* GetBuffItemData() const { return m_BuffItemData; }
    /// Its icons take the depths that follow.
    void SetDepth(int nDepth) override;
    int GetDepth() const override { return m_nDepth; }

private:
    engine::Handle<engine::Node> m_tranBuffIconList;
    engine::Handle<engine::Label> m_labelBuffTime;
    engine::Handle<UIBuff> m_buffTemplate;
    std::vector<engine::Handle<UIBuff>> m_listUIBuff;
    const rtDataBuffItem* m_BuffItemData = nullptr;
    int m_nDepth = 0;
};
