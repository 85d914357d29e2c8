#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/math/Fader.h"
#include "player/PlayerListeners.h"
#include "presentation/effects/ManagedParticleRes.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A request to fly a reward to the place that receives it. Positions are in the world.
struct stGetItemEffect {
    std::shared_ptr<CItemBaseInfo> itemInfo;
    /// The icon is this row's; without one it is `strSpriteName`, and without that the text `strText`.
    const rtDataItem* itemData = nullptr;
    std::string strEffectName, strArriveEffectName, strArriveSoundName, strText, strSpriteName;
    engine::Vec3 vStart, vEnd, vStartDir;
    int nImageSizeW = 0;
    float fDelayTime = 0;
    /// Keeps the first direction for the whole burst.
    bool bHard = false;
    bool bEffectLayer = false;
    /// Raised on arrival, with `itemInfo`.
    CorvaneEventListenerCItemBaseInfoParam OnAddGetItemEvent;
};

/// One flying icon: it bursts out, then homes in.
class UIGetItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(const stGetItemEffect& itemEffect);
    void SetEvent(CorvaneEventListenerCItemBaseInfoParam addGetItemEvent) {
        OnAddGetItemEvent = std::move(addGetItemEvent);
    }
    /// Counts its delay down, in real time. The manager calls it, since the icon is hidden until then.
    void OnUpdate();
    void SetActive(bool bActive) { GetNode().SetActive(bActive); }
    /// In flight, or waiting to be.
    bool IsActive() const { return m_bActive; }

private:
    void OnFrame() override;
    float AdvanceSpeed();
    void Arrive();
    engine::Node* OnEffectLayer(engine::Node* effect) const;

    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelIcon;
    stGetItemEffect m_GetItemEffect;
    EffectUse m_objEffect;
    engine::Vec3 m_vDir;
    float m_fMaxMoveSpeed = 1.5f, m_fDelayTime = 0;
    Fader m_fader, m_faderRotate;
    bool m_bFirst = false, m_bActive = false;
    CorvaneEventListenerCItemBaseInfoParam OnAddGetItemEvent;
};

/// Launches flying icons, and keeps those that have landed for the next reward.
class UIGetItemManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Only the first icon hands the reward over. With `bDelayTime` they start one after another.
    void AddGetItem(stGetItemEffect itemEffectData, int nShowCount, bool bDelayTime);
    /// Takes a free icon; none when there is none.
    UIGetItem* GetDeActiveGetItem();

private:
    void OnFrame() override;

    engine::Handle<UIGetItem> m_getItemTemplate;
    std::vector<engine::Handle<UIGetItem>> m_listGetItem, m_stackGetItem;
};
