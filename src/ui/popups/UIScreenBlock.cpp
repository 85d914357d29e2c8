/*
 * Shows and hides the block through the popup manager; Hide closes it only if it is open, so an
 * extra call does nothing.
 */
#include "ui/popups/UIScreenBlock.h"

#include "ui/popups/PopUpManager.h"

QUORVI_COMPONENT(UIScreenBlock);

void UIScreenBlock::Show() {
    if (PopUpManager* manager = PopUpManager::Instance()) manager->OpenPopUpUI(UI_SCREEN_BLOCK);
}

void UIScreenBlock::Hide() {
    const PopUpManager* manager = PopUpManager::Instance();
    UIPopUp* block = manager ? manager->GetPopUpUI(UI_SCREEN_BLOCK) : nullptr;
    if (block && block->IsOpened()) block->Close();
}
