#pragma once

#include <memory>
#include <vector>

#include "data/serializers/SerializerJson.h"

/// The progress of one quest.
class CAssignmentInfo : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    /// The table row; 0 for none.
    int m_nIndex = 0;
    double m_dCurConditionCount = 0;
    bool m_bGetedReward = false;
};

class CMissionInfo : public CAssignmentInfo {
public:
    void JsonFields(JsonCoder& json) override;

    /// Points and minutes of play toward the next mission.
    int m_nOpenPoint = 0;
    int m_nPlayTime = 0;
};

class CAchievementInfo : public CAssignmentInfo {
public:
    void JsonFields(JsonCoder& json) override;

    /// The chain's row, the step within it from 1, and its length.
    int m_nListIndex = 0;
    int m_nCurCount = 0;
    int m_nMaxCount = 0;
};

class CChallengeInfo : public SerializerJson {
public:
    void AddSucessCount();
    void JsonFields(JsonCoder& json) override;

    int m_nChallengeSuccess5Count = 0;
    int m_nChallengeSuccess10Count = 0;
    std::vector<std::shared_ptr<CAssignmentInfo>> m_listChallengeInfo;
};
