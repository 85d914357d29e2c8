#pragma once

#include <memory>

#include "data/records/CommDefine.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerEnums.h"

class GameItemInfo;
class Guardian;
class rtDataGuardian;

/// The listeners by which the battle screens tell the mode, and each other, what the player chose.
using CorvaneEventListeneGameItemInfoParam = engine::Listener<void(const std::shared_ptr<GameItemInfo>&)>;
using CorvaneEventListeneGuardianSpawn = engine::Listener<Guardian*(const rtDataGuardian*)>;
/// These three answer whether the request was granted.
using CorvaneEventListeneGuardianDataParam = engine::Listener<bool(const rtDataGuardian*)>;
using CorvaneEventListeneGoldExchangeParam = engine::Listener<bool(double dGold)>;
using CorvaneEventListenerMainAbilityTypeDoubleParam = engine::Listener<bool(MainAbilityType, double dCost)>;
using CorvaneEventListeneItemBuyCountParam = engine::Listener<void(GAMEITEM_TYPE, int nCount)>;
