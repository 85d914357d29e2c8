#pragma once

#include <string>

class rtDataBuff;

namespace UIFuntion {

/// Whether the player should see the buff as a good thing.
bool GetBuffDeBuff(const rtDataBuff* buffData);
/// The frame sprite of its icon: blue for good, red for bad.
std::string GetBuffLine(const rtDataBuff* buffData);

}  // namespace UIFuntion
