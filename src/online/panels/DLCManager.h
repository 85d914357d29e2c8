#pragma once

#include "foundation/singletons/SceneSingleton.h"

/// A developer's probe of the content server: it fetches the notice file and logs the answer.
class DLCManager : public SceneSingleton<DLCManager> {
public:
    void Describe(engine::Fields& fields) override;
    void CheckDLC() { StartRoutine(Fetch()); }

private:
    static engine::Routine Fetch();
};
