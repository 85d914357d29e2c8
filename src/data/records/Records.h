#pragma once

// Every record class. Code that needs few of them includes their own headers.
#include "data/records/rtDataAssignment.h"
#include "data/records/rtDataEquipEnchant.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataKeyValue.h"
#include "data/records/rtDataLanguage.h"
#include "data/records/rtDataMiniGame.h"
#include "data/records/rtDataReward.h"
#include "data/records/rtDataShop.h"
#include "data/records/rtDataSkill.h"
#include "data/records/rtDataStage.h"
#include "data/records/rtDataUnit.h"
