#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "foundation/CorvaneEventListener.h"

/// A user of the game service. The name is outside text: draw it without markup.
struct ServiceProfile {
    std::string id, userName;
};

struct ServiceScore {
    std::string userID;
    /// From 1.
    int rank = 0;
    std::string formattedValue;
};

struct ServiceScores {
    std::optional<ServiceScore> own;
    std::vector<ServiceScore> rows;
};

struct ServiceAchievement {
    std::string id;
    double percentCompleted = 0;
    bool completed = false, hidden = false;
};

/// An opened saved-game slot.
struct ServiceSlot {
    std::string name;
    engine::DateTime lastModified;
};

using CorvaneEventListenerstIUserProfilesParam = engine::Listener<void(const std::vector<ServiceProfile>&)>;
using CorvaneEventListenerstIAchievementParam = engine::Listener<void(const std::vector<ServiceAchievement>&)>;

/// The client of a platform's game service, which a build plugs into the world. Every request that takes a listener
/// raises it exactly once and on a later frame; an empty optional is a failure.
class GameService {
public:
    template <class T>
    using Reply = engine::Listener<void(const std::optional<T>&)>;

    virtual ~GameService() = default;

    virtual void Authenticate(bool bSilent, CorvaneEventListenerBoolParam done) = 0;
    virtual void SignOut() = 0;
    /// None while signed out.
    virtual const ServiceProfile* LocalUser() const = 0;

    virtual void ReportScore(int64_t nScore, const std::string& strLeaderBoardID) = 0;
    /// The best public scores of all time.
    virtual void LoadScores(const std::string& strLeaderBoardID, int nRowCount, Reply<ServiceScores> done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, CorvaneEventListenerstIUserProfilesParam done) = 0;
    virtual void ShowLeaderBoard(const std::string& strLeaderBoardID) = 0;

    virtual void ReportProgress(const std::string& strAchievementID, double dProgress) = 0;
    virtual void LoadAchievements(CorvaneEventListenerstIAchievementParam done) = 0;
    virtual void ShowAchievements() = 0;

    /// Never from a cache; of conflicting copies the one played longest wins.
    virtual void OpenSlot(const std::string& strName, Reply<ServiceSlot> done) = 0;
    /// A slot that was never written has no bytes.
    virtual void ReadSlot(const ServiceSlot& slot, Reply<engine::Bytes> done) = 0;
    virtual void CommitSlot(const ServiceSlot& slot, const std::string& strDescription, const engine::Bytes& bytes,
                            CorvaneEventListenerBoolParam done) = 0;
};
