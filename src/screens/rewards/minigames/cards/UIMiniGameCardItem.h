#pragma once

#include "data/records/rtDataMiniGame.h"
#include "ui/rewards/UICardItem.h"

/// A card that shows gold or more picks. One that is turned only for show is dimmed and makes no fuss.
class UIMiniGameCardItem : public UICardItem {
public:
    void Describe(engine::Fields& fields) override;
    using UICardItem::SetInfo;
    /// Shows it face down, not to be turned yet.
    void SetInfo();
    void SetSelectCardData(const rtDataCardGame* cardData, double dGoldBase, bool bSelect);
    void OpenItem() override;
    void SetAlpha(float fAlpha);

    const rtDataCardGame* GetCardData() const { return m_CardGameData; }
    bool IsPickCard() const { return m_CardGameData->m_ItemType == CGIT_Pick; }
    /// The picks or the gold that it shows.
    double GetAmount() const { return m_dAmount; }

private:
    std::string_view GetOpenEffectName() const override { return m_bSelect ? "FX_UI_minigame_card_select" : ""; }
    std::string_view GetOpenedEffectName() const override { return m_bSelect ? "FX_UI_minigame_Sucsess" : ""; }
    std::string_view GetCardFrontImageName() const override {
        return IsPickCard() ? "Card_Minigame_03" : "Card_Minigame_02";
    }
    std::string_view GetCardBackImageName() const override { return "Card_Minigame_01"; }

    engine::Handle<engine::Label> m_labelPickCount;
    engine::Handle<engine::Node> m_objBlack;
    const rtDataCardGame* m_CardGameData = nullptr;
    double m_dAmount = 0;
    bool m_bSelect = false;
};
