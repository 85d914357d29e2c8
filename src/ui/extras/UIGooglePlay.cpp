/*
 * Passes its two clicks, leaderboard and achievements, straight on to UIOnline; the popup adds no
 * state of its own and does not close itself on either of them.
 */
#include "ui/extras/UIGooglePlay.h"

#include "engine/scene/Fields.h"
#include "ui/ports/UIOnline.h"

QUORVI_COMPONENT(UIGooglePlay);

void UIGooglePlay::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Operation("OnClickLeaderBoard", &UIGooglePlay::OnClickLeaderBoard);
    fields.Operation("OnClickAchievement", &UIGooglePlay::OnClickAchievement);
}

void UIGooglePlay::SetLocalize() { LocalizeLabels({"$strKey_UI_LeaderBoard_Name", "$strKey_UI_Achievement_Name"}); }

void UIGooglePlay::OnClickLeaderBoard() { UIOnline::Get().ShowLeaderBoardUI(); }

void UIGooglePlay::OnClickAchievement() { UIOnline::Get().ShowAchievementUI(); }
