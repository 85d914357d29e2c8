/*
 * Stores the records and answers look-ups by table, group, key and language. `Alloc` makes a
 * record with the allocator of its table, and `Enter` files it in `m_dicTable` for walking rows
 * and in `m_dicProto`, which shares ownership and finds it by a 64-bit key. `PreProcessData` and
 * `SetLanguage` derive their maps from rows that are already there, so the tables have to be read
 * first.
 */
#include "data/tables/rtDataMethod.h"

#include "data/records/Records.h"
#include "data/text/WhiteSpace.h"
#include "engine/core/Format.h"
#include "engine/core/Value.h"
#include "engine/scene/World.h"

using rtDataEnum::Error;
using rtDataEnum::GROUP;
using rtDataEnum::TABLE;

namespace {

// Gives each record class a function of the same signature, so that allocators can be kept as
// plain pointers.
template <class Record>
std::unique_ptr<rtData> AllocRecord(TABLE table, int index) {
    return std::make_unique<Record>(table, index);
}

template <class... Records>
void Register(rtDataMethod& store) {
    (store.AddAlloc(Records::kTable, &AllocRecord<Records>), ...);
}

[[noreturn]] void RefuseDuplicateKey(const std::string& key) {
    throw engine::DataError(engine::Format("PreProcessData, duplicated key({0})", key));
}

[[noreturn]] void RefuseLanguage(std::string_view reason, std::string_view key = {}, std::string_view text = {},
                                 int index = 0) {
    throw engine::DataError(
        engine::Format("message : {0}, Index : {3}, Key : {1}, Value : {2}", reason, key, text, index));
}

}  // namespace

rtDataMethod::rtDataMethod() {
    // Every class is registered under its own `kTable`. A table without an entry makes `Alloc`
    // report `TableNotFound`.
    Register<rtDataBuff, rtDataSkill, rtDataPlayerSkill, rtDataAIEscape, rtDataUnit, rtDataPlayer, rtDataEnemy,
             rtDataGuardian, rtDataItem, rtDataGoods, rtDataSoulStone, rtDataGameItem, rtDataEquip, rtDataArtifact,
             rtDataRandomBox, rtDataPackageItem, rtDataPackage, rtDataSmithy, rtDataSecretReward, rtDataTitleName,
             rtDataBuffItem, rtDataEquipEnchant, rtDataEquipCompose, rtDataSubAbilityValueRate, rtDataShop,
             rtDataVATTex, rtDataTitleValue, rtDataStage, rtDataQuestStage, rtDataAdventureStage, rtDataEasyStage,
             rtDataSurvivalStage, rtDataBossDungeonStage, rtDataPKDungeonStage, rtDataSurvivalStageMode,
             rtDataRebirthUpgrade, rtDataLimitUnitAbility, rtDataPvPRank, rtDataPvPRankingReward, rtDataUnitReward,
             rtDataStageReward, rtDataBossReward, rtDataRandomBoxItemList, rtDataAttendance, rtDataAccountInfo,
             rtDataKillCountReward, rtDataBossRumbleReward, rtDataAssignment, rtDataChallenge, rtDataAchievement,
             rtDataQuest, rtDataMission, rtDataAchievementList, rtDataMiniGame, rtDataRoulette, rtDataBuffRoulette,
             rtDataCardGame, rtDataSlotGame, rtDataKeyValue, rtDataStringFilter, rtDataLanguageEnglish,
             rtDataLanguageKorean, rtDataLanguageJapan, rtDataLanguageChinaSim, rtDataLanguageChinaTrad,
             rtDataLanguageIndonesia, rtDataLanguageRussia, rtDataLanguageVietnam>(*this);
}

// The first allocator of a table stays; a later one for the same table is ignored.
void rtDataMethod::AddAlloc(TABLE table, rtDataAlloc allocator) { m_dicAlloc.emplace(table, allocator); }

// Returns null and sets `error` on failure. The store keeps the ownership of the record it
// returns, whose fields still have to be filled.
rtData* rtDataMethod::Alloc(TABLE table, int index, Error& error) {
    const auto allocator = m_dicAlloc.find(table);
    std::shared_ptr<rtData> record;
    if (allocator == m_dicAlloc.end()) {
        error = Error::TableNotFound;
    } else if (IsTaken(table, index)) {
        error = Error::DuplicatedIndex;
    } else {
        // The look-up keys of negative indices would collide across tables.
        if (index >= 0) record = allocator->second(table, index);
        error = record ? Error::Success : Error::AllocateDataFailed;
    }
    if (record) Enter(record);
    return record.get();
}

// A record of a group gets two keys. Enemy 7 has table 0x10002, whose upper half is 1, so it is
// found under (1, 7) and (0x10002, 7). Groups and tables share this key space, so a new table id
// must not equal a group number.
void rtDataMethod::Enter(const std::shared_ptr<rtData>& record) {
    m_dicTable[record->Table].Add(record->Index, record.get());
    if (const GROUP group = GroupOf(record->Table); group != GROUP::None)
        m_dicProto[Macro::MakeLong(static_cast<int32_t>(group), record->Index)] = record;
    m_dicProto[Macro::MakeLong(static_cast<int32_t>(record->Table), record->Index)] = record;
}

// Indices are unique across a group, so a Player 5 also blocks an Enemy 5. For a table without a
// group the second look-up finds nothing, since `Enter` files no record under `None`.
bool rtDataMethod::IsTaken(TABLE table, int index) const {
    const rtDataTable* records = GetTable(table);
    return (records && records->Contains(index)) || GetData(GroupOf(table), index);
}

rtData* rtDataMethod::Find(int32_t tableOrGroup, int index) const {
    const auto found = m_dicProto.find(Macro::MakeLong(tableOrGroup, index));
    return found == m_dicProto.end() ? nullptr : found->second.get();
}

const rtData* rtDataMethod::GetData(TABLE table, int index) const { return Find(static_cast<int32_t>(table), index); }

const rtData* rtDataMethod::GetData(GROUP group, int index) const { return Find(static_cast<int32_t>(group), index); }

// Finds the record even if it lies in a sibling table: asking for Unit 7 can give an Enemy 7.
const rtData* rtDataMethod::GetDataInGroupOf(TABLE table, int index) const {
    const GROUP group = GroupOf(table);
    return group == GROUP::None ? GetData(table, index) : GetData(group, index);
}

const rtDataTable* rtDataMethod::GetTable(TABLE table) const {
    const auto found = m_dicTable.find(table);
    return found == m_dicTable.end() ? nullptr : &found->second;
}

// Cleared records move to `m_listCleared` instead of being destroyed, so links and other raw
// pointers to them stay valid. The table's own entry goes last because the loop walks it.
void rtDataMethod::ClearTable(TABLE table) {
    for (const rtData* record : Rows<rtData>(table)) {
        m_dicProto.erase(Macro::MakeLong(static_cast<int32_t>(GroupOf(table)), record->Index));
        m_listCleared.push_back(
            m_dicProto.extract(Macro::MakeLong(static_cast<int32_t>(table), record->Index)).mapped());
    }
    m_dicTable.erase(table);
}

const rtDataKeyValue* rtDataMethod::GetKeyValue(std::string_view key) const {
    const auto found = m_dicKeyValueStore.find(key);
    return found == m_dicKeyValueStore.end() ? nullptr : found->second;
}

void rtDataMethod::PreProcessData() {
    // Without key-value rows nothing is derived, the word filter included.
    if (!GetTable(TABLE::KeyValue)) return;
    m_dicKeyValueStore.clear();
    // The map points at the rows, which must stay owned by a store for as long as it is used.
    for (const rtDataKeyValue* row : Rows<rtDataKeyValue>())
        if (!m_dicKeyValueStore.emplace(row->m_strKey, row).second) RefuseDuplicateKey(row->m_strKey);

    m_dicStringFilter.clear();
    for (const rtDataStringFilter* row : Rows<rtDataStringFilter>()) {
        // The row keeps the word as it is listed.
        auto& listed = static_cast<rtDataStringFilter&>(
            *m_dicProto.at(Macro::MakeLong(static_cast<int32_t>(row->Table), row->Index)));
        // Words are normalized before the duplicate check, so two that differ only in case are
        // refused as the same key.
        listed.m_strKey = ListedWord(row->m_strKey);
        if (!m_dicStringFilter.emplace(listed.m_strKey, row->m_eFilter).second) RefuseDuplicateKey(listed.m_strKey);
    }
}

// The search for a space starts at the second character. Thus " ab" keeps its leading space, while
// "ab " is passed through `Trim`.
std::string rtDataMethod::ListedWord(std::string_view word) {
    return engine::ToLower(word.find(' ', 1) == word.npos ? word : engine::Trim(word));
}

// Builds a separate list; the filter itself keeps the white space inside its words.
rtDataMethod::WordList rtDataMethod::DumpWithTrim() const {
    WordList words;
    for (const auto& [word, kind] : m_dicStringFilter) words.emplace(WithoutWhiteSpace(word), kind);
    return words;
}

// Always gives something to show: an unknown key comes back as its own text.
std::string rtDataMethod::GetLanguageByKey(std::string_view key) const {
    if (m_eCurrentLanguage == TABLE::None) return std::string(key) + " : must call SetLanguage(only client)";
    const std::string* text = FindText(key);
    return text ? *text : std::string(key);
}

// The pointer leads into the current language's map and must not be kept across a change of
// language.
const std::string* rtDataMethod::FindText(std::string_view key) const {
    const auto found = m_dicLanguageCurrent.find(key);
    return found == m_dicLanguageCurrent.end() ? nullptr : &found->second;
}

// Choosing the current language again does nothing. The order of the checks decides the message: a
// Buff table that is not loaded is reported as not loaded, and a loaded one as not a language.
void rtDataMethod::SetLanguage(TABLE language) {
    constexpr std::string_view kNoLanguage = "입력한 테이블이 언어가 아닙니다.";
    if (language == m_eCurrentLanguage) return;
    if (language < TABLE::LanguageBegin) RefuseLanguage(kNoLanguage);
    if (!GetTable(language)) RefuseLanguage("해당 언어파일을 먼저 로딩하세요");
    if (!IsLanguage(language)) RefuseLanguage(kNoLanguage);

    // The table goes even when it is refused, so that a sound file of the language can be read afterwards.
    const rtDataTable table = std::move(m_dicTable.extract(language).mapped());
    // The rows are still owned by `m_dicProto`, so the extracted table's pointers hold during the
    // loop. `IsTaken` asks only the table and the group, so the same indices can be read again,
    // and `Enter` then replaces the old rows.
    engine::TextMap<std::string> texts;
    for (const rtDataLanguage* row : rtDataRows<rtDataLanguage>(&table))
        if (!texts.emplace(row->m_strKey, row->m_strValue).second)
            RefuseLanguage("duplicated key", row->m_strKey, row->m_strValue, row->Index);
    // The switch comes after all rows are accepted, so a duplicated key leaves the previous
    // language in use. The texts are copies and do not depend on the rows.
    m_dicLanguageCurrent = std::move(texts);
    m_eCurrentLanguage = language;
}

theManagerData* theManagerData::Instance() { return &engine::TheWorld().Get<theManagerData>(); }
