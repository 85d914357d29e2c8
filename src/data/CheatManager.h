#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "foundation/singletons/SceneSingleton.h"

QUORVI_ENUM(CHEAT_TYPE, CT_NONE, CT_EventReward);

/// How the cheat switch reaches the popups.
class CheatWarningPort {
public:
    virtual ~CheatWarningPort() = default;
    /// Opens the message box that has only one button.
    virtual void OpenMessageBoxOK(const std::string& /*title*/, const std::string& /*text*/,
                                  const std::string& /*button*/) {}
};

/// The developer's switches. Their codes are keys of the tuning list, and none outlasts the program.
class CheatManager : public SceneSingleton<CheatManager> {
public:
    /// Opens the cheat whose number the code stands for, or warns that there is no such code.
    void CheatKey(std::string_view text);
    bool IsOpenCheat(CHEAT_TYPE type) const;

private:
    int m_nOpenCheatType = 0;
};
