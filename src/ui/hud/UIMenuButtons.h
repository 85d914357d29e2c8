#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine
class rtDataShop;

/// A menu button of a mode screen, with a badge for when there is something new behind it.
class UIBaseMenu : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetActive(bool bActive) { GetNode().SetActive(bActive); }
    void SetActiveNewIcon(bool bActive);

protected:
    void OnCreated() override { SetActiveNewIcon(false); }
    void OnFrame() override { CheckNewIcon(); }
    virtual void CheckNewIcon() {}

private:
    engine::Handle<engine::Node> m_objNew;
};

class UIMenuAttendance : public UIBaseMenu {};
class UIMenuNotice : public UIBaseMenu {};
class UIMenuIngameCampsiteButton : public UIBaseMenu {};

class UIMenuShop : public UIBaseMenu {
    void CheckNewIcon() override;
};

class UIMenuAchievement : public UIBaseMenu {
    void CheckNewIcon() override;
};

class UIMenuGift : public UIBaseMenu {
    void CheckNewIcon() override;
};

/// Offers a rewarded video, or counts down to the next.
class UIMenuADS : public UIBaseMenu {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(const rtDataShop* shopItem);
    /// The time is the device's local time.
    void UpdateRewardRemainTime(engine::DateTime nextRewardTime);
    bool IsADSWaitTime() const { return m_bADSWaitTime; }

private:
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelRemainTime;
    bool m_bADSWaitTime = false;
};

class UIMenuBuffRouletteADS : public UIMenuADS {};

/// Shows the last tenth of the way to the gold dungeon.
class UIMenuGoldDungeon : public UIBaseMenu {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(int nPoint);

private:
    engine::Handle<engine::Node> m_objGold;
    engine::Handle<engine::ProgressBar> m_UIProgressBar;
    engine::Handle<engine::Label> m_labelCount;
    int m_nGoldDungeonOpenPoint = 0;
};

/// Counts down to the league's start, and then to its end.
class UIMenuLeague : public UIBaseMenu {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void CheckNewIcon() override;

    engine::Handle<engine::Node> m_objActiveEffect;
    engine::Handle<engine::Label> m_labelLeagueState, m_labelRemainTime;
};

/// A menu button that shows how many there are of something.
class UICountedMenu : public UIBaseMenu {
public:
    void Describe(engine::Fields& fields) override;

protected:
    engine::Handle<engine::Label> m_labelCount;
};

class UIMenuMiniGame : public UICountedMenu {
public:
    void SetMedalCount(double dCount);
};

class UIMenuUnconfirmedRewardBox : public UICountedMenu {
public:
    void SetInfo(int nCount);
};
