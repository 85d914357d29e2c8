#pragma once

#include "data/records/rtDataAssignment.h"

namespace GlobalFuntion {

/// What the game service calls this achievement.
inline const std::string& GetAchievementIDByPlatform(const rtDataAchievement& achieveData) {
    return achieveData.m_GoogleAchievementID;
}

}  // namespace GlobalFuntion
