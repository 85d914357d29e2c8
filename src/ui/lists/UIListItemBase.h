#pragma once

#include <vector>

#include "foundation/CorvaneEventListener.h"
#include "ui/RUITools.h"

class UIListItemBase;
using CorvaneEventListenerUIListItemBase = engine::Listener<UIListItemBase*(int)>;

/// A row of a list. With a `Button` or `TouchArea` on its node, a tap selects it and a double tap confirms it.
class UIListItemBase : public engine::Component, public engine::TouchListener {
public:
    void Describe(engine::Fields& fields) override;

    virtual void SetLocalize() {}
    virtual void OnLanguageChange() { SetLocalize(); }
    /// Asks its list to select it.
    virtual void Selected() { OnSelected(m_Index); }
    /// These two only show the state.
    virtual void SelectItem() { ShowSelected(true); }
    virtual void NonSelectItem() { ShowSelected(false); }
    bool IsSelectItem() const { return m_bSelected; }

    void SetInfo(int nIndex, std::string_view strName, CorvaneEventListenerUIListItemBase selectEvent,
                 CorvaneEventListener selectOK);
    void SetLocalPosition(const engine::Vec3& position) { GetNode().SetLocalPosition(position); }
    engine::Vec3 GetLocalPosition() const { return GetNode().LocalPosition(); }

    void OnClick() override { Selected(); }
    void OnDoubleClick() override;

    engine::Handle<engine::Node> m_tran;
    /// Its place among the list's row objects; in a recycling list that is not the data row.
    int m_Index = 0;
    engine::Handle<engine::Label> m_NameLabel;
    engine::Color m_SelectColor;
    engine::Handle<engine::Button> m_UIButton;
    engine::Handle<engine::Node> m_objSelected;
    bool m_bSelected = false;
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    CorvaneEventListenerUIListItemBase OnSelected;
    CorvaneEventListener OnOK;

protected:
    void OnCreated() override;

private:
    void ShowSelected(bool bSelected);
};
