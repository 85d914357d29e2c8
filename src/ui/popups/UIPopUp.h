#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/Animator.h"
#include "foundation/CorvaneEventListener.h"
#include "ui/RUITools.h"
#include "ui/UIBase.h"
#include "ui/popups/AndroidKeyManager.h"
#include "ui/popups/UI_ID.h"

class UIPopUp;
using CorvaneEventListenerPopUpUIParam = engine::Listener<void(UIPopUp*)>;

/// A window over the current screen, with a camera of its own. `PopUpManager` creates it from the template under
/// "UI" that answers its id, and opens it; it is closed by its own `Close`. While it closes it takes no touches.
class UIPopUp : public UIBase, public engine::TouchGuard {
public:
    void Describe(engine::Fields& fields) override;

    /// Hides it at once, without sound or animation, and raises `OnClose`.
    void CloseWindow() override;
    virtual UI_ID GetPopUIID() const { return UI_NONE; }
    /// Fills the texts that code gives, at creation and after a change of language. A label whose template text is a
    /// key needs none of this.
    virtual void SetLocalize() {}
    /// Once, after it was created. The listener is taken only when `OnClose` has no handler.
    virtual void Init(CorvaneEventListenerPopUpUIParam eventClose);
    /// Before every opening.
    virtual void InitPopup() {}
    virtual void OnLanguageChange() { SetLocalize(); }

    /// Also cancels a close that is under way.
    virtual void Open();
    virtual void Close();
    virtual void UpdateAndroidKey(AndroidKeyReult keyState);

    virtual void OpenAnimationComplete() {}
    virtual void CloseAnimationComplete() {}
    virtual void OpenAnimation();
    virtual void CloseAnimation();
    virtual void OpenSound();
    virtual void CloseSound();

    /// Answers the greatest depth that it gave a camera.
    virtual int SetPosAndDepth(const engine::Vec3& position, int depth);
    virtual engine::Vec3 GetUIPos() const { return GetNode().LocalPosition(); }
    int GetDepth() const;
    /// From the start of a close until the next opening.
    bool IsClosing() const { return m_bClosing; }
    bool AcceptsTouch() const override { return !m_bClosing; }

    /// The events at the ends of the two animations.
    void OnOpenAnimationComplete() { OpenAnimationComplete(); }
    void OnCloseAnimationComplete();

    CorvaneEventListenerPopUpUIParam OnClose;
    /// The first camera below, unless the template names another.
    engine::Handle<engine::Camera> m_PopupCamera;
    engine::Handle<engine::Camera> m_PopupEffectCamera;

protected:
    void OnCreated() override { SetLocalize(); }
    void OnFieldsSet() override;
    /// Gives the labels of `m_labelLocalize` these keys, in order, as far as both go.
    void LocalizeLabels(std::initializer_list<std::string_view> keys);

    engine::Handle<engine::Node> m_trans;
    engine::Handle<engine::Animator> m_PopupAnimator;
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    bool m_bClosing = false;
};
