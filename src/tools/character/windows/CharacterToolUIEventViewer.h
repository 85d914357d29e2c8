#pragma once

#include <array>

#include "presentation/animation/AniEventInfo.h"
#include "tools/framework/ToolUIListBase.h"

namespace CorvaneTool {

class CharacterToolUIEventViewer;

/// The row of a text or a flag of an event.
class CharacterToolUIEventValueItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    /// With choices it has a button that lists them.
    void SetEventValue(const std::string& strValue, CharacterToolUIEventViewer& owner,
                       std::vector<std::string> listItems = {});

    engine::Handle<engine::TextInput> m_EventValue;

private:
    void OnListVIew();

    engine::Handle<engine::Node> m_objListButton;
    engine::Handle<CharacterToolUIEventViewer> m_Owner;
    std::vector<std::string> m_listItems;
};

/// The row of an offset or of angles.
class CharacterToolUIEventVector3ValueItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetEventValue(const engine::Vec3& vector);
    engine::Vec3 GetEventValue() const;

private:
    std::array<engine::TextInput*, 3> Inputs() const { return {m_EventXValue, m_EventYValue, m_EventZValue}; }

    engine::Handle<engine::TextInput> m_EventXValue, m_EventYValue, m_EventZValue;
};

/// Offers the choices of a row, and types the chosen one into it.
class CharacterToolUIEventValueItemList : public ToolUIListBase {
public:
    void SetEventValueItem(CharacterToolUIEventValueItem& row) { m_Input = row.m_EventValue; }
    UIListItemBase* SelectItemByIndex(int nIndex) override;
};

/// A form with a row for each field of an event. The record changes only on OK.
class CharacterToolUIEventViewer : public ToolUIListBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetEventInfo(const std::shared_ptr<AniEventInfo>& eventInfo);
    const std::shared_ptr<AniEventInfo>& GetAniEventInfo() const { return m_AniEventInfo; }
    void ShowHideListBoxEventItems(CharacterToolUIEventValueItem& row, const std::vector<std::string>& choices);
    /// OK runs after the rows have been written into the record.
    void SetOKEvent(CorvaneEventListener okEvent) { m_OKEvent = std::move(okEvent); }
    void SetCancleEvent(CorvaneEventListener cancelEvent) { m_CancleEvent = std::move(cancelEvent); }

private:
    void CreateEventValueItem(AniEventInfo& event);
    void AddTextRow(std::string_view label, std::string& field);
    void AddFlagRow(std::string_view label, bool& field);
    void AddOffsetRows(AniEvent_PosDir& event);
    void OnClickOK();
    void OnClickCancle() { m_CancleEvent(); }

    std::shared_ptr<AniEventInfo> m_AniEventInfo;
    CorvaneEventListener m_OKEvent, m_CancleEvent;
    /// Each writes a row's value into the record.
    std::vector<std::function<void()>> m_writers;
    engine::Handle<CharacterToolUIEventValueItemList> m_ItemList;
    engine::Handle<engine::Node> m_Vec3ItemTemplate;
};

}  // namespace CorvaneTool
