#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

class ItemInfo;
class PresentedUnit;

/// Shows a chest for a moment where a unit dropped something. It grants nothing.
class GetItemManager {
public:
    void AddGetItem(const PresentedUnit& rewardUnit, std::shared_ptr<ItemInfo> rewardItemInfo, float fDelayTime);
    void UpdateItemBox();
    bool IsHaveItem() const { return !m_listItemBox.empty(); }

private:
    struct stGetItemInfo {
        std::shared_ptr<ItemInfo> m_rewardItemInfo;
        engine::Vec3 m_vPos;
        engine::Quat m_qRot;
        /// Seconds until it is shown, and then until it goes.
        float m_fDelayTime = 0, m_fAutoDeleteTime = 1.5f;
        bool m_bCreate = false;
        engine::Handle<engine::Node> m_objItemBox = nullptr;
    };

    static engine::Node* CreateGetItem(const stGetItemInfo& info);
    /// False once the chest is gone.
    static bool Advance(stGetItemInfo& info);

    std::vector<stGetItemInfo> m_listItemBox;
};
