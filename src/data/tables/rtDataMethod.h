#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/records/rtDataKeyValue.h"
#include "engine/core/OrderedMap.h"

/// The records of one table by index, in the order of the file.
using rtDataTable = engine::OrderedMap<int, const rtData*>;

/// A table's records as their own class, for a `for` loop.
template <class T>
class rtDataRows {
public:
    struct Iterator {
        decltype(std::declval<const rtDataTable&>().begin()) position;

        const T* operator*() const { return static_cast<const T*>(position->second); }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;
    };

    explicit rtDataRows(const rtDataTable* table) : m_table(table) {}

    Iterator begin() const { return m_table ? Iterator{m_table->begin()} : Iterator{}; }
    Iterator end() const { return m_table ? Iterator{m_table->end()} : Iterator{}; }
    int size() const { return m_table ? static_cast<int>(m_table->size()) : 0; }
    bool empty() const { return size() == 0; }
    /// The record at a position counted from 0; none outside the table.
    const T* At(int position) const {
        return position >= 0 && position < size() ? *Iterator{m_table->begin() + position} : nullptr;
    }
    std::vector<const T*> ToList() const {
        std::vector<const T*> rows;
        for (const T* row : *this) rows.push_back(row);
        return rows;
    }

private:
    const rtDataTable* m_table;
};

/// The table store: every record of the table file, the tuning list, the filter's words and one language's texts.
/// A look-up that misses gives nothing.
class rtDataMethod {
public:
    using rtDataAlloc = std::unique_ptr<rtData> (*)(rtDataEnum::TABLE table, int index);
    using WordList = std::map<std::string, CommDefine::StringFilter>;

    /// Registers the allocator of every table.
    rtDataMethod();
    /// The first allocator of a table stays.
    void AddAlloc(rtDataEnum::TABLE table, rtDataAlloc allocator);
    /// Makes an empty record and enters it under its table and its group.
    rtData* Alloc(rtDataEnum::TABLE table, int index, rtDataEnum::Error& error);

    const rtData* GetData(rtDataEnum::TABLE table, int index) const;
    const rtData* GetData(rtDataEnum::GROUP group, int index) const;
    /// The record in the table or, when the table belongs to a group, in any table of that group.
    const rtData* GetDataInGroupOf(rtDataEnum::TABLE table, int index) const;
    /// The record of class T or of a kind of it: `Get<rtDataItem>` finds goods and equipment alike.
    template <class T>
    const T* Get(int index) const {
        return dynamic_cast<const T*>(GetDataInGroupOf(T::kTable, index));
    }
    /// None when the table has no records.
    const rtDataTable* GetTable(rtDataEnum::TABLE table) const;
    /// The records of T's own table, or of another whose class derives from T.
    template <class T>
    rtDataRows<T> Rows(rtDataEnum::TABLE table = T::kTable) const {
        return rtDataRows<T>(GetTable(table));
    }

    const rtDataKeyValue* GetKeyValue(std::string_view key) const;
    /// The form in which the word list keeps a word of the table.
    static std::string ListedWord(std::string_view word);
    /// The filter's words without their white space. Of two that become one, the first stays.
    WordList DumpWithTrim() const;

    /// The text in the current language, or the key itself when there is none.
    std::string GetLanguageByKey(std::string_view key) const;
    const std::string* FindText(std::string_view key) const;
    /// Turns a loaded language table into the current texts. Throws, and keeps the old texts, when it cannot.
    void SetLanguage(rtDataEnum::TABLE language);
    rtDataEnum::TABLE GetCurrentLanguage() const { return m_eCurrentLanguage; }

    /// Reads a table file or a language file. False when it is none or cannot be decrypted; throws an
    /// `engine::DataError` when its contents are wrong. Either way a failure leaves the store as it was.
    bool LoadFromBinary(std::string_view bytes, bool isLanguage);
    /// The payload of a table file. Throws when the file is too short for the lengths it announces, or when its
    /// cipher, key or vector is empty.
    static std::optional<engine::Bytes> DecryptData(std::string_view bytes);
    /// Builds the tuning list and the word list from their tables. Throws for a key that stands twice.
    void PreProcessData();
    /// Takes a table's records out of every look-up. They live on, since other records may link to them.
    void ClearTable(rtDataEnum::TABLE table);

    static constexpr std::string_view m_strSignature = "relation template data signature";
    /// Whether the main table file has been read.
    bool m_isLoaded = false;
    /// When each step of each load ended.
    std::vector<std::string> m_listStrLog;

private:
    void Enter(const std::shared_ptr<rtData>& record);
    void ReadRecords(rtDataEncodeDecode& coder, const rtDataMethod& destination);
    void ReadLinks(rtDataEncodeDecode& coder, int count);
    void Adopt(rtDataMethod& loaded, bool isLanguage);
    bool IsTaken(rtDataEnum::TABLE table, int index) const;
    rtData* Find(int32_t tableOrGroup, int index) const;

    std::unordered_map<rtDataEnum::TABLE, rtDataAlloc> m_dicAlloc;
    std::unordered_map<rtDataEnum::TABLE, rtDataTable> m_dicTable;
    /// Holds each record under its table and, when it has one, under its group.
    std::unordered_map<int64_t, std::shared_ptr<rtData>> m_dicProto;
    std::vector<std::shared_ptr<rtData>> m_listCleared;
    engine::TextMap<std::string> m_dicLanguageCurrent;
    rtDataEnum::TABLE m_eCurrentLanguage = rtDataEnum::TABLE::None;
    engine::TextMap<const rtDataKeyValue*> m_dicKeyValueStore;
    WordList m_dicStringFilter;
};

/// Holds the world's table store.
class theManagerData {
public:
    /// The format version that every table file and binary record carries.
    static constexpr int64_t theVersion_Data = 201603111104;

    static theManagerData* Instance();
    /// None before the first file is read.
    static rtDataMethod* Method() { return Instance()->m_Method.get(); }

    void Init(std::unique_ptr<rtDataMethod> store) { m_Method = std::move(store); }
    /// False when there is no store.
    bool Load(std::string_view bytes, bool isLanguage) {
        return m_Method && m_Method->LoadFromBinary(bytes, isLanguage);
    }

private:
    std::unique_ptr<rtDataMethod> m_Method;
};
