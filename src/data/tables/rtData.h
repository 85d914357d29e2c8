#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/rtDataEnum.h"

/// Opens a record class with its base and the table that it is registered for.
#define QUORVI_RECORD(Base, table)                                        \
public:                                                                   \
    static constexpr rtDataEnum::TABLE kTable = rtDataEnum::TABLE::table; \
    using Base::Base;                                                     \
    using BaseRecord = Base

/// The record's own fields in the order of the file. The list serves reading, writing and the table compiler alike.
#define QUORVI_RECORD_FIELDS(...)                            \
    void VisitFields(rtDataFieldVisitor& visitor) override { \
        BaseRecord::VisitFields(visitor);                    \
        visitor.Visit(#__VA_ARGS__, {__VA_ARGS__});          \
    }                                                        \
    static_assert(true)

/// One field of a record, of any kind that the coder knows.
class rtDataField {
public:
    template <class T>
    requires(!std::is_same_v<T, rtDataField>) rtDataField(T& field)
        : m_field(&field), m_code(&Code<T>), m_shape(&ShapeOf<T>) {}

    enum class Kind { Int32, Byte, Bool, Float, Double, Text, Enum };
    /// What a source must hold for the field.
    struct Shape {
        Kind kind;
        bool isArray = false;
        const engine::EnumTable* names = nullptr;
        bool isByteEnum = false;
    };

    void EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) const { m_code(m_field, mode, coder); }
    Shape GetShape() const { return m_shape(); }

private:
    template <class T>
    static void Code(void* field, ENCODEDECODE mode, rtDataEncodeDecode& coder);
    template <class T>
    static Shape ShapeOf();

    void* m_field;
    void (*m_code)(void*, ENCODEDECODE, rtDataEncodeDecode&);
    Shape (*m_shape)();
};

/// Is shown the fields of a record, those of its base classes first.
class rtDataFieldVisitor {
public:
    virtual ~rtDataFieldVisitor() = default;
    /// The names are separated by commas.
    virtual void Visit(std::string_view names, std::initializer_list<rtDataField> fields) = 0;
};

class rtDataLink;

/// A row of a table. The store owns it, and the game only reads it.
class rtData {
public:
    rtData(rtDataEnum::TABLE table, int index) : Index(index), Table(table) {}
    virtual ~rtData();
    rtData(const rtData&) = delete;
    rtData& operator=(const rtData&) = delete;

    /// Codes the fields but not the links. False when the coder has met an error.
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder);
    virtual void VisitFields(rtDataFieldVisitor&) {}

    /// A name that is present already keeps its first link.
    void AppendLinkname(rtDataLink& link);
    /// Throws when the record has no links at all, or has this one and is offered nothing.
    rtDataEnum::Error AppendLinkData(std::string_view name, const rtData* record);
    rtDataLink* FindLink(std::string_view name) const;

    /// The record as a T; none when it is of another class.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    /// Unique in the table and in its group.
    const int Index;
    const rtDataEnum::TABLE Table;
    std::vector<rtDataLink*> Links;
};

/// A named link from one record to others, filled from the link section of the table file.
class rtDataLink {
public:
    /// The name must be a literal.
    rtDataLink(rtData* owner, std::string_view name) : m_strLinkname(name) { owner->AppendLinkname(*this); }
    virtual ~rtDataLink() = default;
    rtDataLink(const rtDataLink&) = delete;
    rtDataLink& operator=(const rtDataLink&) = delete;

    virtual rtDataEnum::Error AppendLinkData(const rtData* record) = 0;
    /// None when there is no record at that position.
    virtual const rtData* GetLinkData(int offset) const = 0;
    virtual int GetCount() const = 0;
    virtual void Clear() = 0;
    /// The table of the linked class; the targets lie in it or in its group.
    virtual rtDataEnum::TABLE TargetTable() const = 0;
    std::vector<const rtData*> GetLinkList() const;

    const std::string_view m_strLinkname;
};

/// A link to at most one record.
template <class T>
class rtDataLinkOne final : public rtDataLink {
public:
    using rtDataLink::rtDataLink;

    const T* GetData() const { return m_linkData; }
    /// 0 when nothing is linked.
    int GetDataIndex() const { return m_linkData ? m_linkData->Index : 0; }

    rtDataEnum::Error AppendLinkData(const rtData* record) override {
        const T* target = dynamic_cast<const T*>(record);
        if (!target) return rtDataEnum::Error::InputDataIsNull;
        if (m_linkData) return rtDataEnum::Error::LinkOneIsOnlyOneLink;
        m_linkData = target;
        return rtDataEnum::Error::Success;
    }
    const rtData* GetLinkData(int) const override { return m_linkData; }
    int GetCount() const override { return m_linkData ? 1 : 0; }
    void Clear() override { m_linkData = nullptr; }
    rtDataEnum::TABLE TargetTable() const override { return T::kTable; }

private:
    const T* m_linkData = nullptr;
};

/// A link to records in order.
template <class T>
class rtDataLinkList final : public rtDataLink {
public:
    using rtDataLink::rtDataLink;

    const std::vector<const T*>& ToList() const { return m_listLinks; }
    auto begin() const { return m_listLinks.begin(); }
    auto end() const { return m_listLinks.end(); }
    /// None when there is no record at that position.
    const T* operator[](int offset) const { return offset >= 0 && offset < GetCount() ? m_listLinks[offset] : nullptr; }

    rtDataEnum::Error AppendLinkData(const rtData* record) override {
        const T* target = dynamic_cast<const T*>(record);
        if (!target) return rtDataEnum::Error::InputDataIsNull;
        m_listLinks.push_back(target);
        return rtDataEnum::Error::Success;
    }
    const rtData* GetLinkData(int offset) const override { return (*this)[offset]; }
    int GetCount() const override { return static_cast<int>(m_listLinks.size()); }
    void Clear() override { m_listLinks.clear(); }
    rtDataEnum::TABLE TargetTable() const override { return T::kTable; }

private:
    std::vector<const T*> m_listLinks;
};

template <class T>
void rtDataField::Code(void* field, ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    if constexpr (requires(T & value) { coder.EncodeDecode(mode, value); }) {
        coder.EncodeDecode(mode, *static_cast<T*>(field));
    } else {
        coder.EncodeDecodeEnum(mode, *static_cast<T*>(field));
    }
}

template <class T>
rtDataField::Shape rtDataField::ShapeOf() {
    if constexpr (std::is_same_v<T, std::string>) {
        return {Kind::Text};
    } else if constexpr (std::is_class_v<T>) {
        Shape shape = ShapeOf<typename T::value_type>();
        shape.isArray = true;
        return shape;
    } else if constexpr (std::is_enum_v<T>) {
        return {Kind::Enum, false, &engine::EnumTableOf<T>(), ByteEnum<T>};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {std::is_same_v<T, float> ? Kind::Float : Kind::Double};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {Kind::Bool};
    } else {
        static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t>);
        return {sizeof(T) == 1 ? Kind::Byte : Kind::Int32};
    }
}
