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

/// A battle item that is switched on and off. It goes off by itself when it runs out, and tells nobody.
class UISwitchedItem : public UIInGameUseItem {
public:
    void Describe(engine::Fields& fields) override;

    void SetToggle(bool bToggle);
    void CheckItemCount();
    virtual void OnClickToggleUseItem();

protected:
    /// Restores the state that the player left it in.
    void Restore(PlayerGameInfo* gameInfo, bool bToggle);
    /// Shows the state on the button, and writes it to the player's record.
    virtual void KeepToggle() = 0;
    virtual void RaiseToggle() = 0;

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    bool m_bToggle = false;

private:
    void OnFrame() override;
};

/// Switches the game's speed, for as long as the item lasts.
class UIGameSpeedItem : public UISwitchedItem {
public:
    void Describe(engine::Fields& fields) override;

    void Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoBoolParam useItemEvent);

private:
    void KeepToggle() override;
    void RaiseToggle() override { OnToggleGameSpeedItemEvent(m_ItemInfo, m_bToggle); }

    engine::Handle<engine::Button> m_buttonGameSpeed;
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
