// The time service's reply, and the clock that the game then moves on from it.

#include "data/time/TimeManager.h"
#include "data/time/TimeService.h"
#include "support/FuzzInput.h"

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    return {TimeService::Answer().body};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    TimeManager::TimeZone zone;
    if (!zone.JsonDecode(input.Bytes())) return 0;
    const engine::DateTime moved = zone.m_dateCurTimeZone + engine::Duration::FromSeconds(1.0 / 30);
    (void)(moved - zone.m_dateTimeZone);
    moved.ToIso();
    return 0;
}
