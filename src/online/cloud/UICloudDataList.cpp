/*
 * Fills the rows that compare the device's record with the cloud copy, one row for each value of
 * CloudDataListType. The list creates the rows that are missing, hands each its index as the type,
 * and clips the panel to the columns on offer. Each row picks its pair of values by that type and
 * passes them to SetValues, which writes both texts and marks the larger value. The order of the
 * enum is therefore also the order on the screen.
 */
#include "online/cloud/UICloudDataList.h"

#include "data/CorvaneDataManager.h"
#include "engine/widgets/Label.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/economy/GoodsText.h"
#include "player/records/GameData.h"
#include "ui/lists/ItemSprites.h"

QUORVI_COMPONENT(UICloudDataItem);
QUORVI_COMPONENT(UICloudDataList);

namespace {

constexpr std::string_view kNoRecord = "$strKey_UI_CloudData_NoRecord";

std::string TimeText(engine::DateTime time) { return time.ToText("yyyy-MM-dd\nHH:mm:ss"); }

std::string DayText(int nDay) { return VelmorFuntion::PositionalNumber(nDay); }

// The first entry with the index counts, and a record without one has 0.
double CountOf(const GameData& record, const rtDataGoods& goods) {
    for (const auto& item : record.m_listItem)
        if (item->m_nDataIndex == goods.Index) return item->m_dCount;
    return 0;
}

}  // namespace

void UICloudDataItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_labelClientData", m_labelClientData);
    fields.Add("m_labelCloudData", m_labelCloudData);
    fields.Add("m_labelCenter", m_labelCenter);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_objLeftUp", m_objLeftUp);
    fields.Add("m_objRightUp", m_objRightUp);
}

// The marks compare the values themselves, not their texts, and both comparisons are strict: 12
// against 9 lights the left mark, 9 against 9 lights neither. For save times the later one counts
// as larger.
template <class T, class Text>
void UICloudDataItem::SetValues(T client, T cloud, const Text& text) {
    RUITools::SetLabelText(m_labelClientData, text(client));
    RUITools::SetLabelText(m_labelCloudData, text(cloud));
    RUITools::SetActive(m_objLeftUp, client > cloud);
    RUITools::SetActive(m_objRightUp, cloud > client);
}

void UICloudDataItem::SetInfo(const GameData& client, const GameData& cloud, CloudDataListType eType) {
    // Rows before CDLT_Token carry a caption, the rest an icon. A new type has to go on the
    // matching side of CDLT_Token in the enum, or its row shows the wrong one of the two.
    RUITools::SetActive(m_labelCenter, eType < CDLT_Token);
    RUITools::SetActive(m_spriteIcon, eType >= CDLT_Token);
    switch (eType) {
        case CDLT_SaveTime:
            SetCaption("Save\nTime");
            SetValues(client.m_SaveTime, cloud.m_SaveTime, TimeText);
            // A device that never saved says so, in whatever language is chosen while the rows are shown.
            if (m_labelClientData && client.m_SaveTime == engine::DateTime()) m_labelClientData->SetKey(kNoRecord);
            return;
        case CDLT_BestLiveDay:
            SetCaption("Best\nLiveDay");
            return SetValues(client.m_nSurvivalStageBestLiveDay, cloud.m_nSurvivalStageBestLiveDay, DayText);
        case CDLT_CurLiveDay:
            SetCaption("Current\nLiveDay");
            return SetValues(client.m_nSurvivalStageLiveDay, cloud.m_nSurvivalStageLiveDay, DayText);
        case CDLT_UserLevel:
            SetCaption("User\nLevel");
            return SetValues(client.m_PlayerInfo.m_nPlayerLevel, cloud.m_PlayerInfo.m_nPlayerLevel, std::identity());
        case CDLT_Token: return SetGoods(client, cloud, GT_TOKEN);
        case CDLT_Gem: return SetGoods(client, cloud, GT_GEM);
        case CDLT_Gold: return SetGoods(client, cloud, GT_GOLD);
    }
}

// The rows are named in English in every language.
void UICloudDataItem::SetCaption(std::string_view strCaption) {
    if (m_labelCenter) m_labelCenter->SetText(strCaption);
}

// The first goods row of the type supplies both the icon and the index to count by, and the search
// ends there.
void UICloudDataItem::SetGoods(const GameData& client, const GameData& cloud, GOODS_TYPE eType) {
    for (const rtDataGoods* goods : CorvaneDataManager::Rows<rtDataGoods>()) {
        if (goods->m_GoodsType != eType) continue;
        RUITools::SetSprite(m_spriteIcon, UIFuntion::GetSpriteAtlas(nullptr, goods), goods->m_strIconName);
        return SetValues(CountOf(client, *goods), CountOf(cloud, *goods),
                         [](double dCount) { return UIFuntion::GetMeasureString(dCount); });
    }
    // Without a goods row of this type both texts are blank, and the equal zeros leave both marks
    // off.
    SetValues(0, 0, [](int) { return ""; });
}

void UICloudDataList::SetInfo(const GameData& client, const GameData& cloud, UICloudDataSate eState) {
    // CreateItem moves nIndex and the position on, as the loop has no step of its own; leaving
    // when it fails keeps the loop from running forever. Starting at the present count makes a
    // second call add nothing to a full list, and y puts new rows below the old: with 3 rows of
    // height 50 it starts at -150.
    for (int nIndex = GetItemCount(), x = 0, y = -nIndex * m_nItemHeight; nIndex <= CDLT_Gold;)
        if (!CreateItem("", nIndex, x, y)) break;
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex)
        if (auto* row = dynamic_cast<UICloudDataItem*>(GetItem(nIndex)))
            row->SetInfo(client, cloud, static_cast<CloudDataListType>(nIndex));

    // Upload alone keeps the left column, download alone the right one. A width of 410 around -155
    // spans -360 to 50, around 155 it spans -50 to 360, and 720 around 0 covers both, so the
    // middle with the captions stays visible in all three cases.
    const float fCenter = !OffersDownload(eState) ? -155 : !OffersUpload(eState) ? 155 : 0;
    GetNode().Get<engine::Panel>()->SetBaseClipRegion({fCenter, 87, fCenter == 0 ? 720 : 410, 674});
}
