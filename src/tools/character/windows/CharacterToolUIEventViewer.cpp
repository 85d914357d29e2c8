/*
 * Builds a form for an event record and writes it back only on OK. SetEventInfo clears the old
 * form, and CreateEventValueItem adds rows according to the record's type. Each of the Add methods
 * fills its rows from the record and stores a writer that does the reverse. OnClickOK runs the
 * writers and then the owner's listener, while cancel runs none of them.
 */
#include "tools/character/windows/CharacterToolUIEventViewer.h"

#include "engine/scene/Fields.h"
#include "foundation/helpers/Extentions.h"
#include "ui/RUITools.h"

namespace CorvaneTool {

namespace {

/// What the one value of such an event names.
std::string_view LabelOfValue(std::string_view eventName) {
    // Names other than the two tested here get the sound label.
    if (eventName == AniEventName::kHideEffect) return "이펙트";
    return eventName == AniEventName::kCameraShake ? "카메라 이펙트" : "사운드 이름";
}

}  // namespace

QUORVI_COMPONENT(CharacterToolUIEventValueItemList);

QUORVI_COMPONENT(CharacterToolUIEventValueItem);

void CharacterToolUIEventValueItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_EventValue", m_EventValue);
    fields.Add("m_objListButton", m_objListButton);
    fields.Operation("OnListVIew", &CharacterToolUIEventValueItem::OnListVIew);
}

void CharacterToolUIEventValueItem::SetEventValue(const std::string& strValue, CharacterToolUIEventViewer& owner,
                                                  std::vector<std::string> listItems) {
    m_EventValue->SetValue(strValue);
    m_Owner = &owner;
    m_listItems = std::move(listItems);
    // A row without choices, such as a text row, has no list button.
    m_objListButton->SetActive(!m_listItems.empty());
}

void CharacterToolUIEventValueItem::OnListVIew() { m_Owner->ShowHideListBoxEventItems(*this, m_listItems); }

QUORVI_COMPONENT(CharacterToolUIEventVector3ValueItem);

void CharacterToolUIEventVector3ValueItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_EventXValue", m_EventXValue);
    fields.Add("m_EventYValue", m_EventYValue);
    fields.Add("m_EventZValue", m_EventZValue);
}

void CharacterToolUIEventVector3ValueItem::SetEventValue(const engine::Vec3& vector) {
    // Inputs() gives the boxes in x, y, z order, matching the vector's indices 0 to 2.
    for (int axis = 0; axis < 3; ++axis) RUITools::SetInputValue(Inputs()[axis], vector[axis]);
}

engine::Vec3 CharacterToolUIEventVector3ValueItem::GetEventValue() const {
    engine::Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) vector[axis] = Extentions::ToFloat(Inputs()[axis]->GetValue());
    return vector;
}

UIListItemBase* CharacterToolUIEventValueItemList::SelectItemByIndex(int nIndex) {
    // The list closes on any choice, before the base handles the selected row.
    ShowListBox(false);
    return ToolUIListBase::SelectItemByIndex(nIndex);
}

QUORVI_COMPONENT(CharacterToolUIEventViewer);

void CharacterToolUIEventViewer::Describe(engine::Fields& fields) {
    ToolUIListBase::Describe(fields);
    fields.Add("m_ItemList", m_ItemList);
    fields.Add("m_Vec3ItemTemplate", m_Vec3ItemTemplate);
    fields.Operation("OnClickOK", &CharacterToolUIEventViewer::OnClickOK);
    fields.Operation("OnClickCancle", &CharacterToolUIEventViewer::OnClickCancle);
}

void CharacterToolUIEventViewer::SetEventInfo(const std::shared_ptr<AniEventInfo>& eventInfo) {
    m_ItemList->Init();
    ClearRows();
    // The writers refer to the rows and to the fields of the previous record, so they must go
    // along with the rows.
    m_writers.clear();
    // Holding the record keeps its fields alive for as long as the new writers refer to them.
    m_AniEventInfo = eventInfo;
    CreateEventValueItem(*eventInfo);
}

// The tests are separate and not an else chain, so a record that matches several types gets the
// rows of each. Their order is the order of the rows.
void CharacterToolUIEventViewer::CreateEventValueItem(AniEventInfo& event) {
    if (auto* hit = dynamic_cast<AniEvent_AttackHit*>(&event)) {
        AddTextRow("본", hit->m_strBoneName);
        AddTextRow("이펙트", hit->m_strEffectName);
    }
    if (auto* placed = dynamic_cast<AniEvent_PosDir*>(&event)) AddOffsetRows(*placed);
    if (auto* effect = dynamic_cast<AniEvent_Effect*>(&event)) {
        // A rune effect gets no row for the effect's name, only for its bone and the follow flag.
        if (event.m_strEventName != AniEventName::kRuneEffect) AddTextRow("이펙트", effect->m_strEffectName);
        AddTextRow("본", effect->m_strBoneName);
        AddFlagRow("Follow", effect->m_bFollow);
    }
    if (auto* text = dynamic_cast<AniEvent_String*>(&event))
        AddTextRow(LabelOfValue(event.m_strEventName), text->m_strValue);
}

void CharacterToolUIEventViewer::AddTextRow(std::string_view label, std::string& field) {
    // Casting to a reference throws std::bad_cast if the template makes another type of row,
    // instead of giving a null to check.
    auto& row = dynamic_cast<CharacterToolUIEventValueItem&>(*AddRow(label));
    row.SetEventValue(field, *this);
    // Both captures are references to objects that outlive this call, the row and the record's
    // field, so the writer can run later. It stays valid until the next SetEventInfo.
    m_writers.emplace_back([&row, &field] { field = row.m_EventValue->GetValue(); });
}

void CharacterToolUIEventViewer::AddFlagRow(std::string_view label, bool& field) {
    auto& row = dynamic_cast<CharacterToolUIEventValueItem&>(*AddRow(label));
    row.SetEventValue(field ? "True" : "False", *this, {"True", "False"});
    // Only the exact text "True" counts as true; a typed "true" or an empty box gives false.
    m_writers.emplace_back([&row, &field] { field = row.m_EventValue->GetValue() == "True"; });
}

void CharacterToolUIEventViewer::AddOffsetRows(AniEvent_PosDir& event) {
    auto& position = dynamic_cast<CharacterToolUIEventVector3ValueItem&>(*AddRow("위치", m_Vec3ItemTemplate));
    auto& direction = dynamic_cast<CharacterToolUIEventVector3ValueItem&>(*AddRow("방향", m_Vec3ItemTemplate));
    position.SetEventValue(event.GetOffsetPos());
    direction.SetEventValue(event.GetOffsetDir());
    // One writer serves both rows, because SetOffsets takes position and direction together.
    m_writers.emplace_back(
        [&event, &position, &direction] { event.SetOffsets(position.GetEventValue(), direction.GetEventValue()); });
}

void CharacterToolUIEventViewer::OnClickOK() {
    // The rows must be written first: the owner's listener saves, and it expects the record to
    // hold the new values.
    for (const auto& write : m_writers) write();
    m_OKEvent();
}

void CharacterToolUIEventViewer::ShowHideListBoxEventItems(CharacterToolUIEventValueItem& row,
                                                           const std::vector<std::string>& choices) {
    m_ItemList->ShowHideListBox();
    m_ItemList->SetRows(choices);
    m_ItemList->SetEventValueItem(row);
    engine::Node& list = m_ItemList->GetNode();
    // Only the height changes, so that the list opens level with the row whose button was pressed.
    list.SetPosition({list.Position().x, row.GetNode().Position().y, list.Position().z});
}

}  // namespace CorvaneTool
