#pragma once

#include <string>

#include "engine/core/Listener.h"
#include "engine/widgets/Button.h"

class UIBaseReward;
class UISecretReward;

using CorvaneEventListenerUISecretRewardIntParam = engine::Listener<void(UISecretReward*, int)>;

/// A hidden box that gives its reward once.
class UISecretReward : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetEvent(CorvaneEventListenerUISecretRewardIntParam listener) { OnSecretRewardEvent = std::move(listener); }
    void SetSpriteName(std::string strDefaultName, std::string strOpenName);
    /// Makes it ready to be opened.
    void SetInfo();
    void SetInfo(int nIndex);
    void OnClickReward();
    void OnSecreRewardDone();

private:
    void Show(const std::string& strSpriteName);

    engine::Handle<engine::Button> m_btnSecretReward;
    engine::Handle<engine::Sprite> m_spriteSecretReward;
    int m_nSecretRewardIndex = 0;
    bool m_bRewardDone = true;
    std::string m_strSpriteDefaulName, m_strSpriteOpenName;
    CorvaneEventListenerUISecretRewardIntParam OnSecretRewardEvent;
};

/// Grants the secret reward of that row, saves, and answers the popup that shows it; none when there is no such row.
UIBaseReward* GrantSecretReward(int nIndex);
