#pragma once

#include <deque>
#include <vector>

#include "ui/messages/AlramData.h"
#include "ui/messages/MessageData.h"
#include "ui/popups/UIPopUp.h"

/// Owns the popups, messages and notifications of a scene: creates each once, stacks them, and queues what must wait.
class PopUpManager : public engine::Component {
public:
    /// None in a scene without one.
    static PopUpManager* Instance();

    /// None when the id has no template. With `bWantFirstOpen` it waits, and opens once nothing else is open.
    UIPopUp* OpenPopUpUI(UI_ID eUIID, bool bWantFirstOpen = false);
    /// `if (auto* shop = manager->OpenPopUpUI<UIShop>(UI_SHOP)) shop->SetInfo();`
    template <class T>
    T* OpenPopUpUI(UI_ID eUIID, bool bWantFirstOpen = false) {
        return dynamic_cast<T*>(OpenPopUpUI(eUIID, bWantFirstOpen));
    }
    /// One that is on the stack already moves to its top.
    UIPopUp* OpenPopUpUI(UIPopUp* popup);
    /// The close handler of ordinary popups. To close one, call its `Close`.
    void ClosePopUpUI(UIPopUp* popup);
    /// The popup once it has been created, open or not.
    UIPopUp* GetPopUpUI(UI_ID eUIID) const;
    template <class T>
    T* GetPopUpUI(UI_ID eUIID) const {
        return dynamic_cast<T*>(GetPopUpUI(eUIID));
    }
    UIPopUp* GetTopPopUpUI() const { return m_TopOpenPopUpUI; }

    /// None when the message has to wait for another, or has no template.
    UIPopUp* OpenMessageBox(const stMessageData& messageData);
    UIMessage* GetUIMessage(UI_ID eUIID) const;
    UIMessage* GetOpenUIMessage() const;
    void CloseUIMessage(UIPopUp* popup);

    /// Shows it when nothing at all is open. Otherwise it waits for that, and for `SetUsableAlram(true)`.
    void OpenAlramUI(const stAlramData& alramData);
    UIAlram* GetAlramUI(UI_ID eUIID) const;
    UIAlram* GetOpenAlramUI() const;
    int GetReserveAlramUICount() const { return static_cast<int>(m_listReserveAlramUI.size()); }
    void CloseAlramUI(UIPopUp* popup);
    void SetUsableAlram(bool bUsable) { m_bUsableAlram = bUsable; }

    /// A text message on an empty stack raises no `firstOpenEvent`, but its closing raises `allCloseEvent`.
    void SetEvent(CorvaneEventListenerPopUpUIParam firstOpenEvent, CorvaneEventListenerPopUpUIParam allCloseEvent);
    /// Hands the key to the top popup; false when none is open.
    bool UpdateAndroidKey(AndroidKeyReult keyState);
    /// Refreshes the texts of all that was created, one in each frame.
    engine::Routine LanguageChange();

private:
    using PopUps = std::vector<engine::Handle<UIPopUp>>;
    struct Placement {
        engine::Vec3 position;
        int depth;
    };

    void OnCreated() override;
    void OnFrame() override;
    /// The one of that id in the list, made from its template if need be.
    UIPopUp* Provide(UI_ID eUIID, PopUps& created, void (PopUpManager::*onClose)(UIPopUp*));
    Placement GetNextPosAndDepth() const;
    void Push(UIPopUp& popup);
    void TakeOffStack(UIPopUp* popup);

    engine::Handle<engine::Node> m_trans;
    PopUps m_listOpenPopUpUI, m_listPopUpUI, m_listReserveFirstPopupUI;
    engine::Handle<UIPopUp> m_TopOpenPopUpUI, m_OpenUIMessage;
    PopUps m_listUIMessage;
    std::deque<stMessageData> m_listReserveMessageData;
    CorvaneEventListenerPopUpUIParam m_PopupFirstOpenEvent, m_PopupAllCloseEvent;
    engine::Handle<UIPopUp> m_OpenAlramUI;
    PopUps m_listAlramUI;
    std::deque<stAlramData> m_listReserveAlramUI;
    bool m_bUsableAlram = false;
};
