/*
 * Declares a popup that holds one reward, either as plain item data or as a shared item, and up to
 * three listeners for its close. The listeners are cleared before each opening, so the order is to
 * open it, then call SetEvent and SetInfo.
 */
#pragma once

#include <memory>

#include "player/PlayerListeners.h"
#include "presentation/effects/ManagedParticleRes.h"
#include "ui/popups/UIPopUp.h"

class UIItem;

using CorvaneEventListeneItemDataDoubleParam = engine::Listener<void(const rtDataItem*, double)>;
using CorvaneEventListenerItemInfoDoubleParam = engine::Listener<void(const std::shared_ptr<ItemInfo>&, double)>;

/// Shows one reward with a title and a text. Its listeners run once, as it begins to close.
class UIBaseReward : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_BASE_REWARD; }
    void InitPopup() override { InitEvent(); }
    void Close() override;

    void InitEvent();
    // The overloads are told apart by the listener's type, and each replaces only its own kind, so
    // all three can be set together.
    void SetEvent(CorvaneEventListener okEvent) { OnOKEvent = std::move(okEvent); }
    void SetEvent(CorvaneEventListeneItemDataDoubleParam itemDataEvent) {
        OnOKItemDataEvent = std::move(itemDataEvent);
    }
    void SetEvent(CorvaneEventListenerItemInfoDoubleParam itemInfoEvent) {
        OnOKItemInfoEvent = std::move(itemInfoEvent);
    }

    void SetInfo(const QuestInfo& questInfo);
    void SetInfo(std::shared_ptr<ItemInfo> itemInfo, double dCount, std::string_view strTitleName,
                 std::string_view strDescription);
    void SetInfo(const rtDataItem* rewardItem, double dCount, std::string_view strTitleName,
                 std::string_view strDescription);

protected:
    void SetLocalize() override;
    void OpenAnimationComplete() override;

    engine::Handle<engine::Label> m_labelTitleName, m_labelDescription;
    EffectUse m_objRewardEffect;
    engine::Handle<UIItem> m_UIItem;
    // Not owned: the item data must outlive the popup's use of it. Close sets it back to null.
    const rtDataItem* m_rewardItem = nullptr;
    // Shared, unlike m_rewardItem. Each SetInfo sets just one of the two.
    std::shared_ptr<ItemInfo> m_rewardItemInfo;
    double m_dRewardCount = 0;

private:
    // The common end of the SetInfo overloads; itemData may be null, and the count is then not
    // shown as goods.
    void Show(const rtDataItem* itemData, double dCount, std::string_view strTitleName,
              std::string_view strDescription);

    CorvaneEventListener OnOKEvent;
    CorvaneEventListeneItemDataDoubleParam OnOKItemDataEvent;
    CorvaneEventListenerItemInfoDoubleParam OnOKItemInfoEvent;
};
