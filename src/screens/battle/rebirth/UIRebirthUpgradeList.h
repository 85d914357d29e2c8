#pragma once

#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class PlayerGameInfo;
class UIMessageBox;
class rtDataRebirthUpgrade;

/// One lasting bonus to the tokens of a rebirth.
class UIRebirthUpgradeItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(const rtDataRebirthUpgrade* upgradeData, int nIndex, bool bBuyed);
    /// Whether the run has reached the day from which it counts.
    void SetCheck(bool bReached);
    void OnClickBuy();

    /// Raised with the upgrade's index in its table.
    CorvaneEventListenerIntParam OnBuyRebirthUpgradeEvent;

private:
    const rtDataRebirthUpgrade* m_dataRebirthUpgrade = nullptr;
    engine::Handle<engine::Node> m_objActive, m_objDeactive, m_objCheck;
    engine::Handle<engine::Sprite> m_spriteBG;
    engine::Handle<engine::Label> m_labelLiveDay, m_labelTokenBonus, m_labelCost;
    bool m_bBuyed = false;
};

/// The rebirth upgrades, which are bought in the order of their table.
class UIRebirthUpgradeList : public UIListBase {
public:
    void SetInfo(PlayerGameInfo* gameInfo);
    void OnClickRebirthUpgrade(int nIndex);
    /// The first upgrade before this one that is not bought yet, which has to be bought first; none when all are.
    static const rtDataRebirthUpgrade* MissingBefore(int nIndex);
    void OnBuyRebirthUpgrade(UIMessageBox* box);

    /// The player has confirmed the purchase of that upgrade.
    CorvaneEventListenerIntParam OnRebirthUpgradeEvent;
};
