#pragma once

#include "data/records/rtDataUnit.h"

/// Anything that the player can own or be given.
class rtDataItem : public rtData {
    QUORVI_RECORD(rtData, Item);
    QUORVI_RECORD_FIELDS(m_strName, m_itemType, m_strIconName, m_nSellGold, m_ItemGroupID);

    std::string m_strName;
    CommDefine::ITEM_TYPE m_itemType = CommDefine::IT_NORMAL;
    std::string m_strIconName;
    int32_t m_nSellGold = 0;
    /// Quests count by these.
    std::vector<int32_t> m_ItemGroupID;
};

/// A currency or another countable resource.
class rtDataGoods : public rtDataItem {
    QUORVI_RECORD(rtDataItem, Goods);
    QUORVI_RECORD_FIELDS(m_GoodsType, m_GoodsValue, m_bChargeItem, m_ChargeMaxCount, m_ChargeTime);

    CommDefine::GOODS_TYPE m_GoodsType{};
    int32_t m_GoodsValue = 0;
    /// Whether it refills over time.
    bool m_bChargeItem = false;
    int32_t m_ChargeMaxCount = 0;
    /// Minutes for each unit.
    int32_t m_ChargeTime = 0;
};

/// Summons a guardian.
class rtDataSoulStone : public rtDataItem {
    QUORVI_RECORD(rtDataItem, SoulStone);

    rtDataLinkOne<rtDataGuardian> linkGuardianUnit{this, "linkGuardianUnit"};
};

/// An item that is used in battle.
class rtDataGameItem : public rtDataItem {
    QUORVI_RECORD(rtDataItem, GameItem);
    QUORVI_RECORD_FIELDS(m_GameItemType, m_ItemValue);

    CommDefine::GAMEITEM_TYPE m_GameItemType{};
    /// For a potion the fraction of HP healed; for game speed the time scale.
    float m_ItemValue = 0;

    rtDataLinkOne<rtDataSkill> linkSkill{this, "linkSkill"};
};

/// A piece of equipment. Its rates are factors on the growth curves.
class rtDataEquip : public rtDataItem {
    QUORVI_RECORD(rtDataItem, Equip);
    QUORVI_RECORD_FIELDS(m_equipDetailType, m_Grade, m_AttackApplyRate, m_SkillAttackApplyRate, m_DefenceApplyRate,
                         m_HPApplyRate, m_SubAbilityCount, m_SubAbilityCountRate, m_SubAbilityGroupNumber,
                         m_SubAbilityGroupWeight, m_strTemplate, m_strEquipDescription);

    CommDefine::EQUIP_DETAIL_TYPE m_equipDetailType = CommDefine::EDT_HELMET;
    CommDefine::EQUIP_GRADE m_Grade = CommDefine::EG_NORMAL;
    float m_AttackApplyRate = 1;
    float m_SkillAttackApplyRate = 1;
    float m_DefenceApplyRate = 1;
    float m_HPApplyRate = 1;
    /// The possible numbers of options.
    std::vector<int32_t> m_SubAbilityCount;
    /// The chance of each, as a fraction.
    std::vector<float> m_SubAbilityCountRate;
    std::vector<int32_t> m_SubAbilityGroupNumber;
    std::vector<int32_t> m_SubAbilityGroupWeight;
    /// The model shown on the hero.
    std::string m_strTemplate;
    std::string m_strEquipDescription;
};

/// A lasting bonus bought with tokens. Its arrays go by the current level.
class rtDataArtifact : public rtDataItem {
    QUORVI_RECORD(rtDataItem, Artifact);
    QUORVI_RECORD_FIELDS(m_AbilityType, m_AbilityValue, m_BuyPrice, m_Weight);

    CommDefine::AbilityType m_AbilityType{};
    std::vector<float> m_AbilityValue;
    std::vector<int32_t> m_BuyPrice;
    std::vector<int32_t> m_Weight;
};

/// A box of random items. Its three arrays are parallel, one position for each round of draws.
class rtDataRandomBox : public rtDataItem {
    QUORVI_RECORD(rtDataItem, RandomBox);
    QUORVI_RECORD_FIELDS(m_AccountInfoIndex, m_RandomGroupID, m_GachaCount, m_OpenCoolTime);

    /// Empty to draw straight from the groups.
    std::vector<int32_t> m_AccountInfoIndex;
    std::vector<int32_t> m_RandomGroupID;
    std::vector<int32_t> m_GachaCount;
    /// Minutes.
    int32_t m_OpenCoolTime = 0;
};

/// One line of a package.
class rtDataPackageItem : public rtData {
    QUORVI_RECORD(rtData, PackageItem);
    QUORVI_RECORD_FIELDS(m_ItemCount);

    int32_t m_ItemCount = 0;

    rtDataLinkOne<rtDataItem> linkItem{this, "linkItem"};
};

/// Several items given together.
class rtDataPackage : public rtDataItem {
    QUORVI_RECORD(rtDataItem, Package);

    rtDataLinkList<rtDataPackageItem> linkPackageItems{this, "linkPackageItems"};
};

/// A paid draw from a group of the random-box list.
class rtDataSmithy : public rtDataItem {
    QUORVI_RECORD(rtDataItem, Smithy);
    QUORVI_RECORD_FIELDS(m_RandomGroupIndex, m_PaymentCost);

    int32_t m_RandomGroupIndex = 0;
    int32_t m_PaymentCost = 0;
};

/// A reward that is granted only once.
class rtDataSecretReward : public rtDataItem {
    QUORVI_RECORD(rtDataItem, SecretReward);
    QUORVI_RECORD_FIELDS(m_RewardItemCount);

    int32_t m_RewardItemCount = 0;

    rtDataLinkOne<rtDataItem> linkRewardItem{this, "linkRewardItem"};
};

/// A title that the hero can wear.
class rtDataTitleName : public rtDataItem {
    QUORVI_RECORD(rtDataItem, TitleName);
    QUORVI_RECORD_FIELDS(m_Order, m_AbilityType, m_AbilityValue, m_strDescription, m_ShowConditionType,
                         m_ShowConditionValue);

    int32_t m_Order = 0;
    std::vector<CommDefine::AbilityType> m_AbilityType;
    std::vector<float> m_AbilityValue;
    std::string m_strDescription;
    /// Whether it is listed before it is owned.
    CommDefine::ShowConditionType m_ShowConditionType{};
    /// The achievement that reveals it.
    int32_t m_ShowConditionValue = 0;
};

/// Puts buffs on the hero.
class rtDataBuffItem : public rtDataItem {
    QUORVI_RECORD(rtDataItem, BuffItem);

    rtDataLinkList<rtDataBuff> linkBuff{this, "linkBuff"};
};
