/*
 * Loads the game's tables or edits single rows of the global store, which is made on first use.
 */
#include "support/TestTables.h"

#include "data/text/LanguageCode.h"

namespace {

// Finds the row by its key or adds one. The new index is 900000 plus the present row count: with
// 40 rows it is 900040 and the next is 900041, so added keys do not collide.
rtDataKeyValue& TuningRow(std::string_view key) {
    if (const rtDataKeyValue* row = TestStore().GetKeyValue(key)) return EditRow<rtDataKeyValue>(row->Index);
    rtDataKeyValue& row = AddRow<rtDataKeyValue>(900000 + TestStore().Rows<rtDataKeyValue>().size());
    row.m_strKey = key;
    TestStore().PreProcessData();
    return row;
}

}  // namespace

void LoadGameTables(rtDataEnum::TABLE language) {
    CorvaneDataManager::LoadBuildDataVersion();
    LanguageCode::Set(language);
    CorvaneDataManager::LoadLocal(false);
    if (!CorvaneDataManager::IsLoaded()) throw std::runtime_error("The game's tables could not be read");
}

rtDataMethod& TestStore() {
    if (!theManagerData::Method()) theManagerData::Instance()->Init(std::make_unique<rtDataMethod>());
    return *theManagerData::Method();
}

void LinkRows(rtDataLink& link, std::initializer_list<int> indices) {
    // The clear comes first, so after a throw the link holds only the rows before the bad one.
    link.Clear();
    for (const int index : indices)
        if (link.AppendLinkData(TestStore().GetDataInGroupOf(link.TargetTable(), index)) != rtDataEnum::Error::Success)
            throw std::runtime_error(engine::Format("{0} cannot point at row {1}", link.m_strLinkname, index));
}

void SetTuning(std::string_view key, double value) { TuningRow(key).m_dValue = value; }

void SetTuningText(std::string_view key, std::string_view text) { TuningRow(key).m_strValue = text; }
