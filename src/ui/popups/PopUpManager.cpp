/*
 * Creates popups from templates on first demand, keeps them for reuse and holds the open ones on a
 * stack whose last entry is the top. Ordinary popups and messages share that stack, while a
 * notification stays off it and has its own slot. What cannot open yet goes into one of three
 * queues, which OnFrame works off as slots and stack become free. Closing comes back through the
 * handler that Provide gave the popup.
 */
#include "ui/popups/PopUpManager.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/widgets/WidgetRoot.h"
#include "ui/messages/UIAlram.h"
#include "ui/messages/UIMessage.h"
#include "ui/popups/UIGameResource.h"

QUORVI_COMPONENT(PopUpManager);

namespace {

/// Popups lie far apart, so that each one's camera sees it alone.
const engine::Vec3 kPopupStep{0, -2000, 0}, kAlramPosition{-2000, 20000, 0};
constexpr int kFirstDepth = 200, kDepthStep = 10, kAlramDepth = 50;

struct Current {
    engine::Handle<PopUpManager> m_Instance;
};

// Skips handles whose popup is gone, so Provide makes a new one in its place.
UIPopUp* Find(const std::vector<engine::Handle<UIPopUp>>& popups, UI_ID eUIID) {
    for (UIPopUp* popup : popups)
        if (popup && popup->GetPopUIID() == eUIID) return popup;
    return nullptr;
}

template <class Queue>
auto TakeOldest(Queue& queue) {
    auto oldest = std::move(queue.front());
    queue.erase(queue.begin());
    return oldest;
}

}  // namespace

PopUpManager* PopUpManager::Instance() {
    auto& instance = engine::TheWorld().Get<Current>().m_Instance;
    if (!instance) instance = engine::TheWorld().FindInScene<PopUpManager>();
    return instance;
}

void PopUpManager::OnCreated() {
    engine::TheWorld().Get<Current>().m_Instance = this;
    m_trans = &GetNode();
    // The places of popups are in UI units, also in a scene that has no other root.
    m_trans->GetOrAdd<engine::WidgetRoot>();
}

// Reuse goes by the id the popup itself reports, so a template's GetPopUIID has to match the id it
// is requested by.
UIPopUp* PopUpManager::Provide(UI_ID eUIID, PopUps& created, void (PopUpManager::*onClose)(UIPopUp*)) {
    if (UIPopUp* popup = Find(created, eUIID)) return popup;
    const engine::Node* source = UIGameResource::Get().GetPopUpUI(eUIID);
    if (!source) return nullptr;
    engine::Node& node = engine::Instantiate(*source, &GetNode());
    node.ResetLocalPose();
    auto* popup = node.Get<UIPopUp>();
    popup->Init({this, onClose});
    node.SetActive(false);
    created.emplace_back(popup);
    return popup;
}

UIPopUp* PopUpManager::OpenPopUpUI(UI_ID eUIID, bool bWantFirstOpen) {
    UIPopUp* popup = Provide(eUIID, m_listPopUpUI, &PopUpManager::ClosePopUpUI);
    if (!popup) return nullptr;
    // Runs here also for a popup that waits, since OnFrame opens that one without coming through
    // this overload.
    popup->InitPopup();
    if (!bWantFirstOpen) return OpenPopUpUI(popup);
    // Asking again for a popup that is waiting adds no second entry.
    if (!Find(m_listReserveFirstPopupUI, eUIID)) m_listReserveFirstPopupUI.emplace_back(popup);
    return popup;
}

UIPopUp* PopUpManager::OpenPopUpUI(UIPopUp* popup) {
    if (!popup) return nullptr;
    if (!m_TopOpenPopUpUI) m_PopupFirstOpenEvent(popup);
    Push(*popup);
    popup->Open();
    return popup;
}

PopUpManager::Placement PopUpManager::GetNextPosAndDepth() const {
    if (!m_TopOpenPopUpUI) return {kPopupStep, kFirstDepth};
    // With the top at y -2000 and depth 200, the next popup gets -4000 and 210.
    return {m_TopOpenPopUpUI->GetUIPos() + kPopupStep, m_TopOpenPopUpUI->GetDepth() + kDepthStep};
}

// A popup is on the stack before its `Open` runs, which may close it again or open another over it.
void PopUpManager::Push(UIPopUp& popup) {
    // Taken off before the place is worked out: otherwise reopening the top popup would place it
    // relative to itself, one step further each time.
    TakeOffStack(&popup);
    const Placement placement = GetNextPosAndDepth();
    popup.SetPosAndDepth(placement.position, placement.depth);
    m_listOpenPopUpUI.emplace_back(&popup);
    m_TopOpenPopUpUI = &popup;
}

void PopUpManager::TakeOffStack(UIPopUp* popup) {
    std::erase_if(m_listOpenPopUpUI, [popup](UIPopUp* open) { return open == popup; });
    m_TopOpenPopUpUI = m_listOpenPopUpUI.empty() ? nullptr : m_listOpenPopUpUI.back().Get();
}

void PopUpManager::ClosePopUpUI(UIPopUp* popup) {
    if (!popup) return;
    TakeOffStack(popup);
    if (m_listOpenPopUpUI.empty()) m_PopupAllCloseEvent(popup);
}

UIPopUp* PopUpManager::GetPopUpUI(UI_ID eUIID) const { return Find(m_listPopUpUI, eUIID); }

UIPopUp* PopUpManager::OpenMessageBox(const stMessageData& messageData) {
    if (m_OpenUIMessage) {
        m_listReserveMessageData.push_back(messageData);
        return nullptr;
    }
    auto* message =
        dynamic_cast<UIMessage*>(Provide(messageData.m_eUIID, m_listUIMessage, &PopUpManager::CloseUIMessage));
    if (!message) return nullptr;
    message->InitPopup();
    Push(*message);
    // Set before Open, which may close the message at once; set afterwards, it would name a closed
    // one and hold up the queue.
    m_OpenUIMessage = message;
    message->SetMessageData(messageData);
    message->Open();
    return message;
}

UIMessage* PopUpManager::GetUIMessage(UI_ID eUIID) const {
    return dynamic_cast<UIMessage*>(Find(m_listUIMessage, eUIID));
}
UIMessage* PopUpManager::GetOpenUIMessage() const { return static_cast<UIMessage*>(m_OpenUIMessage.Get()); }

void PopUpManager::CloseUIMessage(UIPopUp* popup) {
    if (!popup) return;
    // Cleared first, so that a message opened by the allCloseEvent handler is not queued behind
    // this one.
    m_OpenUIMessage = nullptr;
    ClosePopUpUI(popup);
}

void PopUpManager::OpenAlramUI(const stAlramData& alramData) {
    if (m_OpenAlramUI || !m_listOpenPopUpUI.empty()) return m_listReserveAlramUI.push_back(alramData);
    auto* alram = dynamic_cast<UIAlram*>(Provide(alramData.m_eUIID, m_listAlramUI, &PopUpManager::CloseAlramUI));
    if (!alram) return;
    alram->InitPopup();
    alram->SetAlramData(alramData);
    alram->SetPosAndDepth(kAlramPosition, kAlramDepth);
    m_OpenAlramUI = alram;
    alram->Open();
}

UIAlram* PopUpManager::GetAlramUI(UI_ID eUIID) const { return dynamic_cast<UIAlram*>(Find(m_listAlramUI, eUIID)); }
UIAlram* PopUpManager::GetOpenAlramUI() const { return static_cast<UIAlram*>(m_OpenAlramUI.Get()); }

void PopUpManager::CloseAlramUI(UIPopUp* popup) {
    // Leaves the slot alone if it holds another one. No allCloseEvent follows, as notifications
    // are not on the stack.
    if (popup == m_OpenAlramUI) m_OpenAlramUI = nullptr;
}

void PopUpManager::SetEvent(CorvaneEventListenerPopUpUIParam firstOpenEvent,
                            CorvaneEventListenerPopUpUIParam allCloseEvent) {
    m_PopupFirstOpenEvent = std::move(firstOpenEvent);
    m_PopupAllCloseEvent = std::move(allCloseEvent);
}

bool PopUpManager::UpdateAndroidKey(AndroidKeyReult keyState) {
    if (!m_TopOpenPopUpUI) return false;
    m_TopOpenPopUpUI->UpdateAndroidKey(keyState);
    // True says that a popup is open, even when the key is AKR_None.
    return true;
}

void PopUpManager::OnFrame() {
    // A message goes first and needs just the message slot, so it can open over popups. While it
    // is on the stack, the other two queues wait.
    if (!m_OpenUIMessage && !m_listReserveMessageData.empty()) OpenMessageBox(TakeOldest(m_listReserveMessageData));
    if (m_listOpenPopUpUI.empty() && !m_listReserveFirstPopupUI.empty())
        OpenPopUpUI(TakeOldest(m_listReserveFirstPopupUI).Get());
    if (m_bUsableAlram && !m_OpenAlramUI && m_listOpenPopUpUI.empty() && !m_listReserveAlramUI.empty())
        OpenAlramUI(TakeOldest(m_listReserveAlramUI));
}

engine::Routine PopUpManager::LanguageChange() {
    // Whoever runs this may outlive the manager.
    const engine::Handle<PopUpManager> self = this;
    const PopUps* const lists[] = {&m_listPopUpUI, &m_listUIMessage, &m_listAlramUI};
    for (const PopUps* list : lists) {
        // The index, with a count taken beforehand, allows a list to grow during the wait; popups
        // added to it meanwhile are not visited.
        for (size_t i = 0, count = list->size(); i < count; ++i) {
            if (UIPopUp* popup = (*list)[i]) popup->OnLanguageChange();
            co_await engine::NextFrame();
            // The lists are members, so they must not be touched once the manager is gone.
            if (!self) co_return;
        }
    }
}
