// The enchant levels, gear and skills of `PlayerGameInfo`, for the main game and for the boss rumble.

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "foundation/helpers/Extentions.h"
#include "player/formulas/Formulas.h"
#include "player/formulas/RewardManager.h"
#include "player/items/ArtifactItemInfo.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/GameItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/items/SoulStoneItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerSkillInfo.h"

using CorvaneDataManager::Row;

namespace {

// The abilities that get an entry in both enchant lists, in this order. The functions that update
// a single entry look it up and never add one, so an ability missing here would be saved but
// absent from the lists.
constexpr MainAbilityType kMainAbilities[] = {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence};

int LevelOrZero(const int* level) { return level ? *level : 0; }

// A null pointer stands for an ability without a saved level; it is skipped here, and
// `LevelOrZero` reads it as 0.
void Raise(int* level, int by) {
    if (level) *level += by;
}

/// A level with its bought enchants; a save may hold either as high as an int goes.
int EnchantedLevel(int nLevel, int nFixedLevel) { return SaturatedInt(static_cast<double>(nLevel) + nFixedLevel); }

}  // namespace

void PlayerGameInfo::InitUnitEnchant() {
    // Emptied in place, since the hero's stat records share this list; without the clear a second
    // call would double the entries.
    m_listUnitEnchant->clear();
    for (const MainAbilityType type : kMainAbilities)
        m_listUnitEnchant->push_back({type, EnchantedLevel(GetUnitEnchantLevel(type), GetFixedUnitEnchantLevel(type))});
}

void PlayerGameInfo::AddUnitEnchant(MainAbilityType eType) {
    // The saved level is raised first, because the entry is computed from the record. With 7
    // levels bought by gold and 3 fixed ones, the record goes to 8 and the entry to 11.
    Raise(Hero().AddLevel(eType), 1);
    RewriteUnitEnchant(eType);
}

void PlayerGameInfo::AddFixedUnitEnchant(MainAbilityType eType) {
    Raise(Hero().FixedAddLevel(eType), 1);
    RewriteUnitEnchant(eType);
}

// The sum is taken from the record instead of adding to the old entry, so the list cannot drift
// from what is saved. If the list has no entry yet, nothing is written and `InitUnitEnchant` picks
// the level up later.
void PlayerGameInfo::RewriteUnitEnchant(MainAbilityType eType) {
    const int nLevel = EnchantedLevel(GetUnitEnchantLevel(eType), GetFixedUnitEnchantLevel(eType));
    for (stMainAbilityInfo& enchant : *m_listUnitEnchant)
        if (enchant.m_eMainAbilityType == eType) enchant = {eType, nLevel};
}

stMainAbilityInfo PlayerGameInfo::GetUnitEnchantValue(MainAbilityType eType) const {
    const auto found = std::ranges::find(*m_listUnitEnchant, eType, &stMainAbilityInfo::m_eMainAbilityType);
    return found == m_listUnitEnchant->end() ? stMainAbilityInfo{eType, 0} : *found;
}

int PlayerGameInfo::GetUnitEnchantLevel(MainAbilityType eType) const { return LevelOrZero(Hero().AddLevel(eType)); }

int PlayerGameInfo::GetFixedUnitEnchantLevel(MainAbilityType eType) const {
    return LevelOrZero(Hero().FixedAddLevel(eType));
}

void PlayerGameInfo::Equip(EQUIP_DETAIL_TYPE eType, int nIndex) {
    // Runs before the lookup, so an index that is not owned leaves the slot empty. It also keeps a
    // piece that is put on again from being recorded twice.
    UnEquip(eType);
    const auto piece = GetEquipItem(nIndex);
    if (!piece) return;
    // The piece is filed under the slot the caller names. That must be its own slot type, by which
    // the overload of `UnEquip` that takes an item looks for it.
    piece->SetEquiped(true);
    (*m_dicEquipedItemInfo)[eType] = piece;
    Hero().m_listEquiped.push_back(piece->GetEquipItemInfo());
}

void PlayerGameInfo::UnEquip(EQUIP_DETAIL_TYPE eType) {
    auto* slot = m_dicEquipedItemInfo->Find(eType);
    // A slot may be missing from the map or present with a null piece, which is how taking a piece
    // off leaves it.
    if (!slot || !*slot) return;
    const auto piece = std::exchange(*slot, nullptr);
    piece->SetEquiped(false);
    // Pointers are compared, so the entry that goes is the very record `Equip` put in, not one
    // with equal contents.
    std::erase(Hero().m_listEquiped, piece->GetEquipItemInfo());
}

void PlayerGameInfo::UnEquip(const std::shared_ptr<ItemInfo>& item) {
    const auto* slot = item ? m_dicEquipedItemInfo->Find(item->GetEquipDeatilType()) : nullptr;
    // Another piece worn in the same slot stays on.
    if (slot && *slot == item) UnEquip(item->GetEquipDeatilType());
}

void PlayerGameInfo::ItemEnchantSuccess(const std::shared_ptr<ItemInfo>& item) {
    const auto piece = std::dynamic_pointer_cast<EquipItemInfo>(item);
    if (!piece || !piece->HasNextEnchantLevel()) return;
    // The cost is read while the record still has the old level; after the increment the data of
    // the next level could be charged.
    piece->SubCount(-piece->GetEquipEnchantData()->m_EnchantCount);
    ++piece->GetEquipItemInfo()->m_nLevel;
    // Handing the piece its own record again must follow the raise, so that what it derives comes
    // from the new level.
    piece->SetEquipInfo(piece->GetEquipItemInfo());
}

// Taken by value, so the item stays alive for `UnEquip` after `DelItem` has dropped it from the
// lists.
void PlayerGameInfo::ItemEnchantBroken(std::shared_ptr<ItemInfo> item) {
    DelItem(item);
    UnEquip(item);
}

void PlayerGameInfo::EquipOptionChange(const std::shared_ptr<EquipItemInfo>& item) {
    if (!Extentions::Contains(m_listItems, item) || !item->GetEquipEnchantData()) return;
    // `SubGem` adds what it is given, hence the minus: a cost of 50 is passed as -50.
    SubGem(-item->GetEquipEnchantData()->m_SubAbilityChangeCost);
    ItemManager::Instance()->SetSubAbility(*item->GetEquipItemInfo(), item->GetEquipData());
    item->SetAbility();
}

std::shared_ptr<ItemInfo> PlayerGameInfo::ArtifactLevelUp(const rtDataItem* row, int nLevel) {
    const auto owned = row ? FindShared(*m_listArtifact, row->Index, &ItemInfo::GetItemIndex) : nullptr;
    // `nLevel` has no effect on this path, which a null row takes as well.
    if (!owned) return AddItem(row, 1);
    owned->SetLevelUp(nLevel);
    return owned;
}

std::shared_ptr<SoulStoneItemInfo> PlayerGameInfo::GetSoulStoneInfo(int nIndex) const {
    return FindShared(m_listSoulStone, nIndex, &ItemInfo::GetItemIndex);
}

void PlayerGameInfo::AddSoulStone(int nIndex, int nCount) { AddItem(Row<rtDataSoulStone>(nIndex), nCount); }

void PlayerGameInfo::SelectGuardian(int nIndex) {
    const auto stone = GetSoulStoneInfo(nIndex);
    // The saved indexes decide whether a guardian is already selected; the index and the stone are
    // then added together to keep both lists in step.
    if (!stone || Extentions::Contains(Hero().m_listSelectGuardian, nIndex)) return;
    Hero().m_listSelectGuardian.push_back(nIndex);
    m_listSelectSoulStone.push_back(stone);
}

void PlayerGameInfo::InitSkill() {
    // This appends, so `m_listLearnSkill` has to be empty before the records are loaded again.
    for (const auto& record : Data().m_listLearnSkill) AddLearnSkill(record);
}

void PlayerGameInfo::AddLearnSkill(std::shared_ptr<CSkillLearnInfo> record) {
    // Like an item, a skill without its rows stays in the save but is not in play.
    if (!Row<rtDataPlayerSkill>(record->m_nSkillIndex) || !Row<rtDataSkill>(record->m_nSelectRuneIndex)) return;
    m_listLearnSkill->emplace_back(std::make_shared<PlayerSkillInfo>())->SetInfo(std::move(record));
}

std::shared_ptr<PlayerSkillInfo> PlayerGameInfo::GetLearnSkillInfo(int nIndex) const {
    return FindShared(*m_listLearnSkill, nIndex, &PlayerSkillInfo::GetParentSkillIndex);
}

void PlayerGameInfo::LearnRune(int nSkillIndex, int nRuneIndex) {
    if (!Row<rtDataPlayerSkill>(nSkillIndex) || !Row<rtDataSkill>(nRuneIndex)) return;
    if (!GetLearnSkillInfo(nSkillIndex))
        return AddLearnSkill(Data().m_listLearnSkill.emplace_back(CSkillLearnInfo::Learn(nSkillIndex, nRuneIndex)));
    // A further rune is added to the learned ones without being selected; that takes `ChangeRune`.
    for (const auto& record : Data().m_listLearnSkill)
        if (record->m_nSkillIndex == nSkillIndex) record->m_listLearnRuneIndex.push_back(nRuneIndex);
}

void PlayerGameInfo::ChangeRune(int nSkillIndex, int nRuneIndex) {
    const auto skill = GetLearnSkillInfo(nSkillIndex);
    if (!skill || !Row<rtDataSkill>(nRuneIndex)) return;
    skill->SetRuneInfo(nRuneIndex);
    // Slots keep their own copy of the selected rune, so the slots and the learned skills must
    // both be updated. The lambda is generic because their record types differ while the field
    // names match.
    const auto select = [&](const auto& records) {
        for (const auto& record : records)
            if (record->m_nSkillIndex == nSkillIndex) record->m_nSelectRuneIndex = nRuneIndex;
    };
    select(GetSlotSkillInfo());
    select(Data().m_listLearnSkill);
}

void PlayerGameInfo::EquipSkill(int nSkillIndex, int nSlotIndex) {
    const auto skill = GetLearnSkillInfo(nSkillIndex);
    const auto slot = GetSlotSkillInfo(nSlotIndex);
    if (!skill || !slot) return;
    slot->m_nSkillIndex = nSkillIndex;
    // `GetSkillIndex` gives the row of the selected rune, whereas `GetParentSkillIndex` gives that
    // of the player skill.
    slot->m_nSelectRuneIndex = skill->GetSkillIndex();
}

void PlayerGameInfo::UnEquipSkill(int nSlotIndex) {
    // Zero in both fields marks an empty slot; the slot object itself remains.
    if (const auto slot = GetSlotSkillInfo(nSlotIndex)) slot->m_nSkillIndex = slot->m_nSelectRuneIndex = 0;
}

std::shared_ptr<CSkillSlotInfo> PlayerGameInfo::GetSlotSkillInfo(int nSlotIndex) const {
    // The cast turns a negative index into a huge one, so one comparison rejects both ends: -1
    // fails just as 3 does.
    return static_cast<size_t>(nSlotIndex) < GetSlotSkillInfo().size() ? GetSlotSkillInfo()[nSlotIndex] : nullptr;
}

const std::shared_ptr<EnchantList>& PlayerGameInfo::InitBossRumbleUnitEnchant() {
    m_listBossRumbleUnitEnchant->clear();
    for (const MainAbilityType type : kMainAbilities)
        m_listBossRumbleUnitEnchant->push_back({type, GetBossRumbleUnitEnchantLevel(type)});
    return m_listBossRumbleUnitEnchant;
}

void PlayerGameInfo::InitBossRumbleUsePoint() {
    Rumble().ResetAddLevels();
    SetBossRumbleUsePoint(0);
    // Comes after the reset, as the list is rebuilt from the saved levels.
    InitBossRumbleUnitEnchant();
}

// The points spent are not counted here; the caller sets them through `SetBossRumbleUsePoint`.
void PlayerGameInfo::AddBossRumbleUnitEnchant(MainAbilityType eType, int nAddLevel) {
    Raise(Rumble().AddLevel(eType), nAddLevel);
    InitBossRumbleUnitEnchant();
}

int PlayerGameInfo::GetBossRumbleUnitEnchantLevel(MainAbilityType eType) const {
    return LevelOrZero(Rumble().AddLevel(eType));
}

void PlayerGameInfo::InitBossRumbleEquipItem() {
    // Starting pieces that the player does not own are skipped.
    for (const int index : GameData::StartEquipIndexes())
        if (const auto piece = GetEquipItem(index))
            m_dicBossRumbleEquipedItemInfo->Add(piece->GetEquipDeatilType(), piece);
    SetBossRumbleEquipItem();
}

void PlayerGameInfo::SetBossRumbleEquipItem() {
    // The record is written anew from the set, so a piece taken out of the set leaves the record
    // too.
    Rumble().m_listEquiped.clear();
    for (const auto& [slot, piece] : *m_dicBossRumbleEquipedItemInfo)
        if (piece) Rumble().m_listEquiped.push_back(piece->GetEquipItemInfo());
}

void PlayerGameInfo::SetBossRumbleUsableItemCount(GAMEITEM_TYPE eType, double dCount) {
    if (const auto item = GetItemGameItem(eType)) item->SetUsableItemCountToBossRumble(dCount);
}

void PlayerGameInfo::SetBossRumbleDone(GAMEITEM_TYPE eType) {
    if (const auto item = GetItemGameItem(eType)) item->SetBossRumbleDone();
}

bool PlayerGameInfo::SetBossRumbleScore(int nScore) {
    // A tie is no new best: with a best of 1200, a score of 1200 answers false and 1201 is stored.
    if (nScore <= GetBossRumbleBestScore()) return false;
    Rumble().m_nBestScore = nScore;
    return true;
}

void PlayerGameInfo::AddBossRumblemOpenCoolTimeRewardItem(std::shared_ptr<COpenCoolTimeItemInfo> chest) {
    ChestList& chests = GetBossRumbleOpenCoolTimeRewardItem();
    if (!chest || std::ssize(chests) >= CorvaneDataManager::TuningInt("BossRumbleCoolTimeRewardMaxCount")) return;
    // Finds the lowest number not in use, counting from 1: with chests in slots 1 and 3 the new
    // one gets 2. As the list is below its limit, the number cannot exceed that limit.
    int slot = 1;
    while (FindShared(chests, slot, &COpenCoolTimeItemInfo::m_nSlot)) ++slot;
    chest->m_nSlot = slot;
    // The contents are rolled when the chest is won and kept in its record, so opening it later
    // does not decide them.
    RewardManager::CalRandomBoxItem(Row<rtDataRandomBox>(chest->m_nDataIndex), chest->m_listRewardItemInfo, 0);
    chests.push_back(std::move(chest));
}

void PlayerGameInfo::RewardBossRumbleCoolTimeRewardItem(std::shared_ptr<COpenCoolTimeItemInfo> chest) {
    // The chest is held by value, so the erase cannot destroy the pointer it is comparing with.
    // Its slot number becomes free for the next chest.
    if (chest && chest->m_bOpenStart) std::erase(GetBossRumbleOpenCoolTimeRewardItem(), chest);
}
