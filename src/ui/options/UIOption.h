#pragma once

#include "data/tables/rtDataEnum.h"
#include "foundation/CorvaneEventListener.h"
#include "player/gifts/CouponManager.h"
#include "ui/options/OptionType.h"
#include "ui/popups/UIPopUp.h"

namespace engine {
class Sprite;
class TextInput;
}  // namespace engine
class UIMessageBox;
class UIOptioinItem;
class UIOptionButton;

/// The options screen.
class UIOption : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_OPTION; }

    /// The owner's check of the sign-in, which guards the cloud save.
    void SetEvent(CorvaneEventListenerboolReturn checkGoogleLoginEvent);
    /// Brings the rows that depend on the sign-in up to date.
    void RefreshOption();
    UIOptioinItem* GetOptionItem(OptionType eType) const;

    /// The switch rows: each stores its option and puts it into effect.
    void OnOffBGMSound(bool bOn);
    void OnOffEffectSound(bool bOn);
    void OnOffLocalNotification(bool bOn);
    void OnLangurageChange();  // NOLINT(bugprone-virtual-near-miss): opens the picker, not a relabelling
    void OnLangurageChangeStart(rtDataEnum::TABLE languageTable);
    void OnCouponInput();
    void OnCouponInputSubmit();
    void OnLinkCustomSupport();
    void OnLinkFacebookLike();
    void OnGooglePlayLogInOut();
    void OnGooglePlayLogOut(UIMessageBox* box);
    void OnCloudData();
    void OnOpenCredit();
    void OnClientUID();

private:
    void OnCreated() override;
    void OnAppPause(bool bPaused) override;
    void SetLocalize() override;
    void OnLanguageChange() override;

    template <class Row>
    Row& AddRow(std::string_view strTemplateName, OptionType eType);
    void AddSwitch(OptionType eType, bool bOn, CorvaneEventListenerBoolParam changeEvent);
    void AddButton(OptionType eType, void (UIOption::*click)());
    UIOptionButton* GetButton(OptionType eType) const;
    engine::Routine StartGoogle(bool bLogin);
    engine::Routine ChangeLanguage();

    CouponManager m_CouponManager;
    engine::Handle<engine::Sprite> m_spriteBG;
    engine::Handle<engine::Label> m_labelVersion, m_labelUID;
    engine::Handle<engine::TextInput> m_inputCoupon;
    engine::Handle<engine::Node> m_tranOptionList;
    std::vector<engine::Handle<UIOptioinItem>> m_listOptionList;
    bool m_bFacebookReward = false;
    CorvaneEventListenerboolReturn OnCheckGoogleLoginEvent;
};
