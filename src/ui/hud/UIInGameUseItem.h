#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/CorvaneEventListener.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine
class GameItemInfo;
class ManagedParticleRes;
class PlayerGameInfo;

using CorvaneEventListeneGameItemInfoBoolParam = engine::Listener<void(const std::shared_ptr<GameItemInfo>&, bool)>;

/// The button of a battle item: it shows how many are left, and an effect while the item is in use.
class UIInGameUseItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::shared_ptr<GameItemInfo> itemInfo, CorvaneEventListenerStringParam alramLineMessageEvent);
    void ShowEffect(bool bShow);
    engine::Vec3 GetPos() const { return GetNode().Position(); }
    virtual void SetLocalize() {}

protected:
    void OnCreated() override { SetLocalize(); }
    void OnFrame() override;
    /// The item has just gone out of use.
    virtual void ShowEmptyMessage() {}
    /// Takes the effect from the pool, unless there is one, to wait under the button until it is played.
    void CreateUseEffect(std::string_view strEffectName);
    bool IsEmpty() const;

    engine::Handle<ManagedParticleRes> m_EffectUseItem;
    bool m_bShowEffect = false;
    engine::Handle<engine::Label> m_labelCount;
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    std::shared_ptr<GameItemInfo> m_ItemInfo;
    CorvaneEventListenerStringParam OnAlramLineMessageEvent;
};

/// Switches the game's speed, for as long as the item lasts.
class UIGameSpeedItem : public UIInGameUseItem {
public:
    void Describe(engine::Fields& fields) override;

    /// Restores the state that the player left it in.
    void Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoBoolParam useItemEvent);
    void SetToggle(bool bToggle);
    void OnClickToggleUseItem();

private:
    void OnFrame() override;

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<engine::Button> m_buttonGameSpeed;
    bool m_bToggle = false;
    CorvaneEventListeneGameItemInfoBoolParam OnToggleGameSpeedItemEvent;
};

/// The switch of the dormant player-against-player mode.
class UIPKOnOff : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListenerBoolParam toggleEvent);
    void SetToggle(bool bToggle);
    void OnClickTogglePKOnOff();

private:
    engine::Handle<engine::Sprite> m_spritePKOnOff;
    engine::Handle<ManagedParticleRes> m_EffectUseItem;
    bool m_bToggle = false;
    CorvaneEventListenerBoolParam OnTogglePKOnOffEvent;
};
