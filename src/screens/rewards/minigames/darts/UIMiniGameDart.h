#pragma once

#include "engine/animation/ClipPlayer.h"
#include "foundation/math/Fader.h"
#include "screens/rewards/minigames/UIMiniGameBase.h"

class UIMiniGameDartPin;

using CorvaneEventListenerUIMiniGameDartPinParam = engine::Listener<void(UIMiniGameDartPin*)>;

/// A dart, which flies in and then turns with the board.
class UIMiniGameDartPin : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Init(engine::Node* transDartBoard, CorvaneEventListenerUIMiniGameDartPinParam hitEvent);
    /// At a point of the world.
    void ThrowDartPin(const engine::Vec3& vTarget);

    bool m_bUse = false;

private:
    void OnFrame() override;

    engine::Handle<engine::Node> m_transDartBoard;
    engine::Handle<engine::ClipPlayer> m_Animation;
    bool m_bDone = false;
    CorvaneEventListenerUIMiniGameDartPinParam OnPinHitEvent;
};

/// A turning board with ten targets to knock out. It is played for its own sake: nothing is charged or won.
class UIMiniGameDart : public UIMiniGameBase {
public:
    /// The games after the first carry no rules of their own.
    enum DartPhase { DP_NONE, DP_1GAME, DP_2GAME, DP_3GAME };

    void Describe(engine::Fields& fields) override;
    MiniGameType GetMiniGameType() const override { return MGT_Dart; }
    void OnClickStart() override { OnMiniGameStartEvent(m_MiniGameData, 1); }
    void OnDartStart();
    void OnClickStop() { SetPhase(DP_NONE); }
    /// At the pointer, if that is over the board.
    void ThrowDartPin();

private:
    void OnCreated() override;
    void OnFrame() override;
    void Open() override;
    void SetPhase(DartPhase ePhase);
    void CreateDartTarget(int nCount);
    UIMiniGameDartPin& GetPin();
    void HitPin(UIMiniGameDartPin* pin);

    engine::Handle<engine::Node> m_transDartBoard, m_transDartBoardGrid, m_transDartPrefabs, m_transDartPinStart;
    engine::Handle<UIMiniGameDartPin> m_transDartPinPrefabs;
    engine::Handle<engine::Node> m_objBtnStart, m_objBtnStop;
    /// Degrees a second.
    Fader m_DartFader;
    std::vector<engine::Vec3> m_listTargetPosition;
    std::vector<engine::Handle<engine::Node>> m_listTarget;
    std::vector<engine::Handle<UIMiniGameDartPin>> m_listPin;
    engine::LayerMask m_nDartBoardUILayer;
    DartPhase m_eDartPhase = DP_NONE;
};
