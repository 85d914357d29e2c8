/*
 * Builds a map from popup id to template on first use and answers lookups from it, with null for
 * an unknown id.
 */
#include "ui/popups/UIGameResource.h"

#include "foundation/resources/ResourceManager.h"
#include "ui/popups/UIPopUp.h"

UIGameResource& UIGameResource::Get() { return engine::TheWorld().Get<UIGameResource>(); }

void UIGameResource::Init() {
    // A filled map ends the call here; an empty one is tried again at the next call.
    ResourceManager* resources = m_dicPopup.empty() ? ResourceManager::Instance() : nullptr;
    if (!resources) return;
    resources->m_UITemplateResource.AllResourceLoad();
    // When two templates answer the same id, emplace keeps the first.
    for (const auto& [name, root] : resources->m_UITemplateResource.GetAllResource())
        if (const auto* popup = root->Get<UIPopUp>()) m_dicPopup.emplace(popup->GetPopUIID(), root);
}

engine::Node* UIGameResource::GetPopUpUI(UI_ID eUIID) {
    Init();
    const auto found = m_dicPopup.find(eUIID);
    return found == m_dicPopup.end() ? nullptr : found->second.Get();
}
