#pragma once

#include "data/records/CommDefine.h"
#include "online/cloud/UICloudDataSate.h"
#include "ui/lists/UIListBase.h"

class GameData;

QUORVI_ENUM(CloudDataListType, CDLT_SaveTime, CDLT_BestLiveDay, CDLT_CurLiveDay, CDLT_UserLevel, CDLT_Token, CDLT_Gem,
            CDLT_Gold);

/// One value of both records, with a mark beside the larger.
class UICloudDataItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(const GameData& client, const GameData& cloud, CloudDataListType eType);

private:
    void SetCaption(std::string_view strCaption);
    void SetGoods(const GameData& client, const GameData& cloud, GOODS_TYPE eType);
    template <class T, class Text>
    void SetValues(T client, T cloud, const Text& text);

    engine::Handle<engine::Label> m_labelClientData, m_labelCloudData, m_labelCenter;
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Node> m_objLeftUp, m_objRightUp;
};

/// The rows of the cloud save screen. The column of a record that cannot be chosen is clipped away.
class UICloudDataList : public UIListBase {
public:
    /// It runs downwards, though it is too short to scroll.
    engine::Movement GetScrollViewMovement() const override { return engine::Movement::Vertical; }
    void SetInfo(const GameData& client, const GameData& cloud, UICloudDataSate eState);
};
