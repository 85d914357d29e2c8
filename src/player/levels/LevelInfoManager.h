#pragma once

#include <memory>
#include <string_view>

#include "foundation/singletons/Singleton.h"
#include "player/levels/StageLevelInfo.h"

/// Holds the level of the selected stage. Each load makes a new record, so one that is kept stays as it was.
class LevelInfoManager : public Singleton<LevelInfoManager> {
public:
    /// A missing or damaged file is logged and leaves no current level.
    void ChangeLevelInfo(std::string_view strFileName);
    void ChangeLevelInfo(std::shared_ptr<StageLevelInfo> info) { m_LevelInfo = std::move(info); }
    const std::shared_ptr<StageLevelInfo>& GetLevelInfo() const { return m_LevelInfo; }

private:
    std::shared_ptr<StageLevelInfo> m_LevelInfo;
};
