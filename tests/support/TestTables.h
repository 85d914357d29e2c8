#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"

// All of these work on the newest world. Without `LoadGameTables` they build up a store of the test's own rows.

/// Reads the game's tables and one language, as the title screen does.
void LoadGameTables(rtDataEnum::TABLE language = rtDataEnum::TABLE::LanguageEnglish);

/// The store, made if there is none. `TestStore().ClearTable(table)` empties a table.
rtDataMethod& TestStore();

/// A row that is there, to be changed.
template <class T>
T& EditRow(int index) {
    const T* row = TestStore().Get<T>(index);
    if (!row) throw std::runtime_error(engine::Format("There is no row {0} of {1}", index, T::kTable));
    return const_cast<T&>(*row);
}

/// A new row with its defaults, at the end of its table. The game's own rows have indices below 900000.
template <class T>
T& AddRow(int index) {
    rtDataEnum::Error error{};
    rtData* row = TestStore().Alloc(T::kTable, index, error);
    if (!row) throw std::runtime_error(engine::Format("Cannot add row {0} to {1}: {2}", index, T::kTable, error));
    return static_cast<T&>(*row);
}

/// Makes the link point at exactly these rows: `LinkRows(enemy.linkSkillActive, {20010, 20011})`.
void LinkRows(rtDataLink& link, std::initializer_list<int> indices);

/// Adds a tuning value or overrides one.
void SetTuning(std::string_view key, double value);
void SetTuningText(std::string_view key, std::string_view text);
