#pragma once

#include <vector>

#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Label;
}  // namespace engine

class UIBuff;
class rtDataBuff;

/// A buff's icon and name.
class UIBuffRouletteBuffListItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(const rtDataBuff& buffData);

private:
    engine::Handle<UIBuff> m_UIBuff;
    engine::Handle<engine::Label> m_labelBuffDescription;
};

/// The legend of the buff roulette: one entry for each kind of buff that it can give.
class UIBuffRouletteBuffList : public UIListBase {
public:
    void SetInfo();

private:
    void CollectBuffs();

    std::vector<const rtDataBuff*> m_listBuffData;
};
