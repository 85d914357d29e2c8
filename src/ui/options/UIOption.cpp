/*
 * Builds the options list row by row and carries out what each row asks for. Switches hand their
 * value to OptionManager, while buttons open links, popups, the coupon field or the sign-in. Work
 * that spans frames runs as routines: a change of language relabels the rows, then the popups,
 * then the root, and a login or logout waits for UIOnline before the rows are refreshed.
 * RefreshOption needs the sign-in and cloud rows, so OnCreated has to add them before anything
 * calls it.
 */
#include "ui/options/UIOption.h"

#include "BuildSettings.h"
#include "data/CheatManager.h"
#include "data/CorvaneDataManager.h"
#include "data/VersionInfo.h"
#include "engine/widgets/TextInput.h"
#include "foundation/helpers/Layout.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/extras/UICredit.h"
#include "ui/messages/UIMessage.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/options/OptionManager.h"
#include "ui/options/SignIn.h"
#include "ui/options/UIOptioinItem.h"
#include "ui/options/UIOptionSelectLanguage.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIScreenBlock.h"
#include "ui/ports/GameSystemState.h"
#include "ui/ports/UIOnline.h"
#include "ui/rewards/UISecretReward.h"
#include "ui/root/UIManager.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIOption);

using CorvaneDataManager::ToLocalize;

namespace {

constexpr int kSocialPageReward = 60003;
// The background takes 100 for each row plus 208 around them: the nine rows of OnCreated give 9 *
// 100 + 208 = 1108.
constexpr int kRowHeight = 100, kRoomAroundRows = 208;

void Tell(std::string_view titleKey, std::string_view textKey) {
    UIMessageBox::Show(UI_MESSAGEBOX_YSE, ToLocalize(titleKey), ToLocalize(textKey), ToLocalize("$strKey_UI_OK"));
}

// Takes the higher of the built and the loaded value for each part on its own, so the text can mix
// the two: language 12 in the build and 15 in the loaded data shows as 015.
std::string VersionText() {
    const VersionInfo &built = CorvaneDataManager::g_buildDataVersion(), &loaded = CorvaneDataManager::g_dataVersion();
    const auto newest = [&](int VersionInfo::*part) { return std::max(built.*part, loaded.*part); };
    return engine::Format("{0}.{1:00}.{2:000}.{3:000}.{4:0000}", built.app_type == APP_ANDROID ? "a" : "i",
                          newest(&VersionInfo::season_version), newest(&VersionInfo::store_version),
                          newest(&VersionInfo::language_version), newest(&VersionInfo::tempate_version));
}

}  // namespace

void UIOption::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_spriteBG", m_spriteBG);
    fields.Add("m_labelVersion", m_labelVersion);
    fields.Add("m_labelUID", m_labelUID);
    fields.Add("m_inputCoupon", m_inputCoupon);
    fields.Add("m_tranOptionList", m_tranOptionList);
    fields.Operation("OnCouponInputSubmit", &UIOption::OnCouponInputSubmit);
    fields.Operation("OnOpenCredit", &UIOption::OnOpenCredit);
    fields.Operation("OnClientUID", &UIOption::OnClientUID);
}

void UIOption::OnCreated() {
    UIPopUp::OnCreated();
    AddSwitch(OT_BackgroundSound, OptionManager::GetBGMSound(), {this, &UIOption::OnOffBGMSound});
    AddSwitch(OT_EffectSound, OptionManager::GetEffectSound(), {this, &UIOption::OnOffEffectSound});
    AddSwitch(OT_LocalNotification, GameSystemState::Get().m_bUseLocalNotification,
              {this, &UIOption::OnOffLocalNotification});
    AddButton(OT_LangurageChange, &UIOption::OnLangurageChange);
    AddButton(OT_Coupon, &UIOption::OnCouponInput);
    AddButton(OT_CustomSupport, &UIOption::OnLinkCustomSupport);
    AddButton(OT_FacebookLike, &UIOption::OnLinkFacebookLike);
    AddButton(OT_GooglPlayLoginout, &UIOption::OnGooglePlayLogInOut);
    AddButton(OT_CloudData, &UIOption::OnCloudData);
    // Init has hidden the reward mark, so it is set after the row is added.
    GetButton(OT_FacebookLike)
        ->SetActiveSecretReward(!PlayerGameInfo::Instance()->IsGetedSecretReward(kSocialPageReward));
    RefreshOption();

    const int nRows = static_cast<int>(m_listOptionList.size());
    for (int i = 0; i < nRows; ++i)
        m_listOptionList[i]->GetNode().SetLocalPosition(
            {0, VelmorFuntion::GetPosForCenterSort(nRows, i, -kRowHeight), 0});
    m_spriteBG->SetHeight(nRows * kRowHeight + kRoomAroundRows);
}

void UIOption::OnOffBGMSound(bool bOn) { OptionManager::SetBGMSound(bOn); }

void UIOption::OnOffEffectSound(bool bOn) { OptionManager::SetEffectSound(bOn); }

void UIOption::OnOffLocalNotification(bool bOn) { OptionManager::SetLocalNotification(bOn); }

// The template must carry a Row component. The order of the calls becomes the order of the rows on
// the screen.
template <class Row>
Row& UIOption::AddRow(std::string_view strTemplateName, OptionType eType) {
    Row* row = UIFuntion::CreateUIObject(strTemplateName, m_tranOptionList)->Get<Row>();
    row->GetNode().SetName(std::string(engine::EnumName(eType)));
    row->SetOptionType(eType);
    m_listOptionList.emplace_back(row);
    return *row;
}

void UIOption::AddSwitch(OptionType eType, bool bOn, CorvaneEventListenerBoolParam changeEvent) {
    auto& row = AddRow<UIOptionRadioButton>("UI_OptionRadioButton", eType);
    row.Init(std::move(changeEvent));
    // Shows the stored value without raising the event, so building the screen writes no option.
    row.SetOnOff(bOn);
}

void UIOption::AddButton(OptionType eType, void (UIOption::*click)()) {
    AddRow<UIOptionButton>("UI_OptionButton", eType).Init({this, click});
}

UIOptioinItem* UIOption::GetOptionItem(OptionType eType) const {
    for (UIOptioinItem* row : m_listOptionList)
        if (row->GetOptionType() == eType) return row;
    return nullptr;
}

// Meant for types added with AddButton: the cast does not test the row, so a switch's type must
// not be passed.
UIOptionButton* UIOption::GetButton(OptionType eType) const {
    return static_cast<UIOptionButton*>(GetOptionItem(eType));
}

void UIOption::SetLocalize() {
    LocalizeLabels({"$strKey_UI_Option_Name", "$strKey_UI_Option_Credit"});
    RUITools::SetLabelText(m_labelVersion, VersionText());
    RUITools::SetLabelText(m_labelUID, PlayerGameInfo::Instance()->GetUniqueID());
}

void UIOption::OnLanguageChange() {
    UIPopUp::OnLanguageChange();
    for (UIOptioinItem* row : m_listOptionList) row->OnLanguageChange();
    // The rows have just written their default button names, so the sign-in text has to be put
    // back last.
    RefreshOption();
}

void UIOption::SetEvent(CorvaneEventListenerboolReturn checkGoogleLoginEvent) {
    OnCheckGoogleLoginEvent = std::move(checkGoogleLoginEvent);
    RefreshOption();
}

void UIOption::RefreshOption() {
    const bool bSignedIn = UIOnline::Get().IsSocialAuthenticated();
    GetButton(OT_GooglPlayLoginout)
        ->SetButtonName(
            ToLocalize(bSignedIn ? "$strKey_UI_Option_GooglePlayLogOut" : "$strKey_UI_Option_GooglePlayLogIn"));
    // Setting the type again makes the row fetch the time of the last cloud save anew.
    GetButton(OT_CloudData)->SetOptionType(OT_CloudData);
}

void UIOption::OnLangurageChange() {  // NOLINT(bugprone-virtual-near-miss)
    if (auto* picker = PopUpManager::Instance()->OpenPopUpUI<UIOptionSelectLanguage>(UI_OPTION_SELECT_LANGUAGE)) {
        picker->SetEvent({this, &UIOption::OnLangurageChangeStart});
        picker->SetInfo();
    }
}

void UIOption::OnLangurageChangeStart(rtDataEnum::TABLE languageTable) {
    // The picker reports as it closes even if nothing new was chosen, so the language in use can
    // arrive here.
    if (languageTable == CorvaneDataManager::GetLanguage()) return;
    // The new texts must be loaded before the routine starts, since the rows look theirs up again
    // in it.
    CorvaneDataManager::LoadLanguageData(languageTable, true);
    StartRoutine(ChangeLanguage());
}

engine::Routine UIOption::ChangeLanguage() {
    UIScreenBlock::Show();
    for (UIOptioinItem* row : m_listOptionList) {
        row->OnLanguageChange();
        // Comes before the frame ends, so the sign-in row is not drawn with the default name its
        // relabelling gave it.
        RefreshOption();
        co_await engine::NextFrame();
    }
    co_await PopUpManager::Instance()->LanguageChange();
    if (UIManager* root = UIManager::Instance()) co_await root->LanguageChange();
    UIScreenBlock::Hide();
}

void UIOption::OnCouponInput() { m_inputCoupon->SetFocus(true); }

// Sorts the entry in a fixed order: one with "@" goes to CheatManager, a used coupon and one bound
// to another player get a message, and the rest is requested. The focus is dropped only with a
// request.
void UIOption::OnCouponInputSubmit() {
    const std::string strCoupon = m_inputCoupon->GetValue();
    const PlayerGameInfo* gameInfo = PlayerGameInfo::Instance();
    // What follows an underscore binds the coupon to one player.
    const size_t mark = strCoupon.find('_');

    if (engine::Contains(strCoupon, "@")) {
        CheatManager::Instance()->CheatKey(strCoupon);
    } else if (gameInfo->IsUsedCouponNumber(strCoupon)) {
        Tell("$strKey_UI_Information", "$strKey_UI_Coupon_Used_Description");
    } else if (mark != 0 && mark != std::string::npos && strCoupon.substr(mark + 1) != gameInfo->GetUniqueID()) {
        // Reached by ABC_42 when the player's id is not 42. The split is at the first underscore,
        // so AB_1_2 needs the id 1_2, and a leading underscore, at position 0, binds nothing.
        Tell("$strKey_UI_Warning", "$strKey_UI_Coupon_Error_Unavailable");
    } else {
        StartRoutine(m_CouponManager.RequestCouponData(strCoupon));
        m_inputCoupon->SetFocus(false);
    }
}

void UIOption::OnLinkCustomSupport() { engine::TheWorld().GetDevice().OpenLink(BuildSettings::kSupportAddress); }

void UIOption::OnLinkFacebookLike() {
    engine::TheWorld().GetDevice().OpenLink(BuildSettings::kSocialPageAddress);
    // Remembers that a reward is due, which OnAppPause grants when the app comes back. It stays
    // false once the reward was received.
    m_bFacebookReward = !PlayerGameInfo::Instance()->IsGetedSecretReward(kSocialPageReward);
}

void UIOption::OnAppPause(bool bPaused) {
    // A pause leaves the flag alone because the test stops at bPaused; the resume reads and clears
    // it in one step, so later resumes grant nothing.
    if (bPaused || !std::exchange(m_bFacebookReward, false)) return;
    GrantSecretReward(kSocialPageReward);
    GetButton(OT_FacebookLike)->SetActiveSecretReward(false);
}

// Logging out asks first and goes on in OnGooglePlayLogOut; logging in starts at once.
void UIOption::OnGooglePlayLogInOut() {
    if (UIOnline::Get().IsSocialAuthenticated()) {
        UIMessageBox::Show(UI_MESSAGEBOX_YSENO, ToLocalize("$strKey_UI_Warning"),
                           ToLocalize("$strKey_UI_Option_GooglePlayLogOutDescription"),
                           ToLocalize("$strKey_UI_Option_GooglePlayLogOut"), {this, &UIOption::OnGooglePlayLogOut});
        return;
    }
    UIOnline::Get().SocialLogin();
    StartRoutine(StartGoogle(true));
}

void UIOption::OnGooglePlayLogOut(UIMessageBox* box) {
    box->Close();
    UIOnline::Get().SocialLogOut();
    StartRoutine(StartGoogle(false));
}

engine::Routine UIOption::StartGoogle(bool bLogin) {
    co_await WaitForSignIn(bLogin);
    // Refreshing before the wait ends could still show the old sign-in state and save time.
    RefreshOption();
}

void UIOption::OnCloudData() {
    if (OnCheckGoogleLoginEvent()) UIOnline::Get().OnCloudDataSyc();
}

void UIOption::OnOpenCredit() {
    if (auto* credits = PopUpManager::Instance()->OpenPopUpUI<UICredit>(UI_CREDIT)) credits->SetInfo();
}

void UIOption::OnClientUID() {
    const PlayerGameInfo* gameInfo = PlayerGameInfo::Instance();
    if (gameInfo->GetUniqueID().empty()) return;
    UIMessageString::Show(engine::Format("{0}\n{1}", gameInfo->GetNickName(), gameInfo->GetUniqueID()));
}
