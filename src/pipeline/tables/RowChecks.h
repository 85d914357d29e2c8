#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CorvaneDataManager.h"

// What the checks of the loaded tables have in common.

namespace pipeline {

/// The rows of every table whose class is T or a kind of it.
template <class T>
std::vector<const T*> RowsOfKind() {
    std::vector<const T*> rows;
    for (const auto& table : engine::EnumTableOf<rtDataEnum::TABLE>().Entries())
        for (const rtData* row : CorvaneDataManager::Rows<rtData>(rtDataEnum::TABLE{table.value}))
            if (const T* match = row->As<T>()) rows.push_back(match);
    return rows;
}

/// Calls the function for each text field of each row that is not empty.
void ForEachName(
    const std::function<void(const rtData& row, std::string_view field, const std::string& name)>& function);

/// "Tables/Enemy, index 1011".
std::string PlaceOf(const rtData& row);
std::string DanglingName(const rtData& row, std::string_view field, std::string_view name,
                         std::string_view expectation);

}  // namespace pipeline
