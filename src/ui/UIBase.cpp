/*
 * Opening and closing switch the window's node, then record the state.
 */
#include "ui/UIBase.h"

QUORVI_COMPONENT(UIBase);

void UIBase::OpenWindow() {
    GetNode().SetActive(true);
    m_bOpened = true;
}

void UIBase::CloseWindow() {
    GetNode().SetActive(false);
    m_bOpened = false;
}
