#pragma once

/// The stage rows that have a fixed role.
inline constexpr int kTrainingStage = 1000, kCampsiteStage = 1001, kFirstBossRumbleStage = 100001;
