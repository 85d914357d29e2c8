/*
 * Declares the hall's list of mini-games and the tile that stands for one of them. A tile only
 * reports which row was chosen through the listener it was given, so neither class has to know how
 * a game is opened.
 */
#pragma once

#include "engine/widgets/Picture.h"
#include "screens/rewards/minigames/UIMiniGameBase.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

/// A game's tile in the hall.
class UIMiniGameListItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    /// With `bClose` the game is only announced.
    void SetInfo(const rtDataMiniGame* miniGameData, CorvaneEventListenerMiniGameDataParam playEvent, bool bClose);
    void OnClickPlay() { OnPlayEvent(m_rtMiniGameData); }

private:
    // Null until SetInfo, which must therefore run before the tile can be clicked.
    const rtDataMiniGame* m_rtMiniGameData = nullptr;
    engine::Handle<engine::Label> m_labelMiniGameName;
    engine::Handle<engine::Picture> m_textureMiniGameIcon;
    engine::Handle<engine::Node> m_objInfo, m_objClose;
    CorvaneEventListenerMiniGameDataParam OnPlayEvent;
};

class UIMiniGameList : public UIListBase {
public:
    void SetInfo(const CorvaneEventListenerMiniGameDataParam& playEvent);
};
