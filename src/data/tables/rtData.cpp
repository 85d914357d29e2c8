/*
 * Codes the fields of a record and fills its links. Links enter themselves in their owner's list
 * on construction, and the file's link section later finds them there by name.
 */
#include "data/tables/rtData.h"

#include "engine/core/Format.h"
#include "engine/core/Value.h"

rtData::~rtData() = default;

bool rtData::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    // Adapts the coder to the visitor interface, so the field list of each record class serves
    // coding too.
    struct Coding : rtDataFieldVisitor {
        Coding(ENCODEDECODE mode, rtDataEncodeDecode& coder) : mode(mode), coder(coder) {}
        void Visit(std::string_view, std::initializer_list<rtDataField> fields) override {
            for (const rtDataField& field : fields) field.EncodeDecode(mode, coder);
        }
        ENCODEDECODE mode;
        rtDataEncodeDecode& coder;
    } coding(mode, coder);
    VisitFields(coding);
    return !coder.HasError();
}

void rtData::AppendLinkname(rtDataLink& link) {
    if (!FindLink(link.m_strLinkname)) Links.push_back(&link);
}

// An unknown name gives an error code, and a missing target throws only once the link is found.
// The link itself then checks the target's class.
rtDataEnum::Error rtData::AppendLinkData(std::string_view name, const rtData* record) {
    if (name.empty()) return rtDataEnum::Error::Success;
    if (Links.empty()) throw engine::DataError(engine::Format("m_dicLink is null : {0},{1}", Table, name));
    rtDataLink* link = FindLink(name);
    if (!link) return rtDataEnum::Error::LinkNameNotFound;
    if (!record)
        throw engine::DataError(
            engine::Format("link target not exist !! : table({0}), index({1}), link({2})", Table, Index, name));
    return link->AppendLinkData(record);
}

// A linear search that compares names exactly, including case.
rtDataLink* rtData::FindLink(std::string_view name) const {
    for (rtDataLink* link : Links)
        if (link->m_strLinkname == name) return link;
    return nullptr;
}

std::vector<const rtData*> rtDataLink::GetLinkList() const {
    std::vector<const rtData*> records;
    records.reserve(GetCount());
    for (int i = 0; i < GetCount(); ++i) records.push_back(GetLinkData(i));
    return records;
}
