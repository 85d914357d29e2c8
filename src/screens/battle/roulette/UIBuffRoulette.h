#pragma once

#include <vector>

#include "ui/popups/UIPopUp.h"

class Actor;
class UIBuffRouletteBuffList;
class UIBuffRouletteItem;
class UICardItem;
class rtDataItem;

/// Deals a card for each buff that can be won, and lets the player turn one over. What it holds is drawn at the touch.
class UIBuffRoulette : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_BUFF_ROULETTE; }
    void SetLocalize() override { LocalizeLabels({"$strKey_UI_BuffRoulette_Name"}); }
    /// The prize is paid for, so the only way out is to take it.
    void UpdateAndroidKey(AndroidKeyReult) override {}

    /// The unit receives the buff.
    void SetInfo(Actor* unit);

private:
    void InitBuffCard();
    engine::Routine Deal();
    bool OnOpenCard(UICardItem* card);
    /// Puts it over all the others.
    void ChangeCardDepth(UICardItem* card);
    void OnBuffRouletteRewardResult(UICardItem* card);
    void BuffRouletteReward(const rtDataItem* item, double dCount);

    engine::Handle<Actor> m_Unit;
    engine::Handle<UIBuffRouletteBuffList> m_BuffList;
    engine::Handle<engine::Node> m_BuffRouletteItemList, m_objScreenBlock;
    engine::Handle<UIBuffRouletteItem> m_cardTemplate;
    std::vector<engine::Handle<UIBuffRouletteItem>> m_listBuffCard;
    int m_nMaxCardDepth = 0;
    bool m_bSelectBuffRoulette = false;
};
