/*
 * Spends what the player's record holds by calling ContentsManager directly, without a tap. Quests
 * are claimed first, so that whatever they pay is there for the later steps. Runes and equipment
 * draw on gems, lasting enchants on tokens.
 */
#include "CampChores.h"

#include <algorithm>
#include <map>

#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "player/economy/ContentsManager.h"
#include "player/formulas/Formulas.h"
#include "player/items/EquipItemInfo.h"
#include "player/quests/QuestInfo.h"
#include "player/state/PlayerGameInfo.h"

namespace {

PlayerGameInfo& Record() { return *PlayerGameInfo::Instance(); }
ContentsManager& Contents() { return *ContentsManager::Instance(); }

void ClaimQuests() {
    for (const QuestList& quests : {Record().GetChallengeInfo(), Record().GetAchievemneInfo()})
        for (const auto& quest : quests)
            if (quest->IsDone() && !quest->IsGetedReward()) Contents().OnChallengeReward(quest);
}

/// Takes the skills in the order of their table, each with its first rune.
void FillSkillSlots() {
    // A skill that is already learnt still takes up its number, so the table's row n belongs to
    // slot n. The first rune that costs more than the gems left ends the loop, and later rows are
    // not tried.
    int slot = 0;
    for (const rtDataPlayerSkill* skill : CorvaneDataManager::Rows<rtDataPlayerSkill>()) {
        if (!Record().GetSlotSkillInfo(slot)) return;
        if (!Record().GetLearnSkillInfo(skill->Index)) {
            const rtDataSkill* rune = skill->m_linkSkillRune[0];
            if (rune->m_SkillLearnCost > Record().GetGem()) return;
            Contents().OnLearnSkillRune(skill->Index, rune->Index);
            Contents().OnSkillEquip(nullptr, skill->Index, slot);
        }
        ++slot;
    }
}

float Worth(const EquipItemInfo& piece) {
    return piece.GetAttackRateValue() + piece.GetSkillAttackRateValue() + piece.GetDefenceRateValue() +
           piece.GetHPRateValue();
}

void WearTheBest() {
    std::map<EQUIP_DETAIL_TYPE, std::shared_ptr<EquipItemInfo>> best;
    for (const auto& item : Record().m_listItems)
        if (const auto piece = std::dynamic_pointer_cast<EquipItemInfo>(item))
            if (auto& held = best[piece->GetEquipDeatilType()]; !held || Worth(*piece) > Worth(*held)) held = piece;
    for (const auto& [slot, piece] : best) {
        if (!piece->GetEquiped()) Contents().OnItemEquipUnEquip(nullptr, piece, true);
        // All conditions are read again after each enchant. With 10 gems and costs of 4 and then
        // 7, one is bought and 6 gems stay.
        while (piece->HasNextEnchantLevel() && piece->GetRateEnchantCount() >= 1 &&
               piece->GetEquipEnchantData()->m_EnchantCost <= Record().GetGem())
            Contents().OnItemEnchantStart(nullptr, piece);
    }
}

double TokenCost(MainAbilityType type) {
    return GlobalFuntion::GetUnitUpGradeTokenCost(type, Record().GetFixedUnitEnchantLevel(type));
}

// False when the cheapest costs too much and also when the transaction refuses; either ends the
// loop in DoCampChores.
bool BuyLastingEnchant() {
    const MainAbilityType type = std::ranges::min(kMainAbilities, {}, TokenCost);
    return TokenCost(type) <= Record().GetToken() && Contents().OnFixedUnitEnchantStart(nullptr, type, TokenCost(type));
}

}  // namespace

bool DoCampChores() {
    ClaimQuests();
    FillSkillSlots();
    WearTheBest();
    // Read after the claims, or their tokens could hide the spending: from 5 tokens, 10 claimed
    // and 8 spent leave 7, which is less than 15 but not less than 5.
    const double tokens = Record().GetToken();
    while (BuyLastingEnchant()) {
    }
    return Record().GetToken() < tokens;
}
