#pragma once

#include "engine/core/Enum.h"

/// How far a battle has come. Units think only in `GMP_Play`, and move from there up to `GMP_BossClear`.
QUORVI_ENUM(GameModePhase, GMP_Ready, GMP_ChageStage, GMP_StartReady, GMP_Start, GMP_Play, GMP_PlayerDead,
            GMP_PlayerRevival, GMP_BossAutoSpawn, GMP_BossSpawn, GMP_BossClear, GMP_BossReward, GMP_StageClear,
            GMP_StageReward, GMP_Warp, GMP_End, GMP_Result);
