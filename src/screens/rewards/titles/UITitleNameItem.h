/*
 * Declares a title's row. The list sets the listener and calls SetData; a click passes the row
 * itself to the listener, which then reads the record, the bonus text and the confirm flag back
 * from it.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "ui/lists/UIListItemBase.h"

class UITitleNameItem;
class rtDataTitleName;

using CorvaneEventListenerUITitleNameItemParam = engine::Listener<void(UITitleNameItem*)>;

/// A title's row: owned, shown, or hidden behind question marks.
class UITitleNameItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetData(const rtDataTitleName* titleNameData, bool bGet, bool bConfirm);
    void OnClickDetailInfo() { OnTitleNameDetailInfoEvent(this); }
    // Taken from the label, so it is the text of the last SetData, and the reference is into the
    // label itself.
    const std::string& GetTitleNameAbilityString() const { return m_labelAbility->Text(); }
    const rtDataTitleName* GetTitleNameData() const { return m_TitleNameData; }
    bool GetConfirm() const { return m_bConfirm; }

    CorvaneEventListenerUITitleNameItemParam OnTitleNameDetailInfoEvent;

private:
    void SetConfirm(bool bConfirm);
    void SetStateType(bool bGet);
    void SetInfo(bool bGet);

    // Not owned: the record must outlive its use by the row. Null until SetData.
    const rtDataTitleName* m_TitleNameData = nullptr;
    bool m_bConfirm = false;
    engine::Handle<engine::Sprite> m_spriteBG, m_spriteNo, m_spriteGet, m_spriteName;
    engine::Handle<engine::Label> m_labelNo, m_labelGet, m_labelName, m_labelAbility;
    engine::Handle<engine::Node> m_objInfo, m_objQMark;
};
