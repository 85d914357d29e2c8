#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/SceneSingleton.h"

/// A developer's probe of the content server: it fetches the notice file and logs the answer.
class DLCManager : public SceneSingleton<DLCManager> {
public:
    /// The keys of the notice file.
    static constexpr std::string_view KEY_NOTICE_ID = "notice_id", KEY_NOTICE = "notice",
                                      KEY_AVAILABLE_SERVICE = "available_service",
                                      KEY_CURRENT_APP_VERSION = "current_app_version", KEY_IOS = "ios", KEY_AOS = "aos";

    /// What the notice file tells: a notice, whether the service is open, and the current app versions.
    struct CorvanePatch {
        std::string toString() const;

        int noticeId = 0;
        std::string notice;
        bool isAvailableService = false;
        int verIos = 0, verAos = 0;
    };

    /// The notice file's address on the content server.
    static std::string CORVANE_PATCH_URL();

    void Describe(engine::Fields& fields) override;
    void CheckDLC() { StartRoutine(Fetch()); }
    /// The reply is only logged, so there is nothing to read out of it yet.
    void ParseAndUpdateDLC([[maybe_unused]] std::string_view corvanePatchData) {}

private:
    static engine::Routine Fetch();
};
