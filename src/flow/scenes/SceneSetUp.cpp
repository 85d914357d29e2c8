/*
 * Readies a scene that may start without the title; the tables are loaded before the record is
 * initialised.
 */
#include "flow/scenes/SceneSetUp.h"

#include "data/CorvaneDataManager.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/options/OptionManager.h"
#include "ui/popups/UIGameResource.h"

void PrepareGameForScene() {
    OptionManager::InitOptionSetting();
    UIGameResource::Get().Init();
    CorvaneDataManager::LoadLocal(false);
    PlayerGameInfo::Instance()->Init(false);
}
