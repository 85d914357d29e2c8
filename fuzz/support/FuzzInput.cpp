#include "support/FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/driver/Driver.h"
#include "engine/scene/Resources.h"

namespace fuzz {
namespace {

struct Shared {
    Shared() {
        engine::DriverSettings settings;
        if (const std::string content = engine::InstalledContentFolder(); std::filesystem::is_directory(content))
            settings.world.contentFolders = {content};
        driver = std::make_unique<engine::Driver>(std::move(settings));
        // The world is never ended, so its temporary data folder goes when the program does.
        static const std::string& folder = *new std::string(driver->GetWorld().DataFolder().Root());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Driver> driver;
};

/// Never destroyed: the log's own records of who captures it may be gone by the time the program's statics are.
Shared& TheShared() {
    static Shared& shared = *new Shared;
    return shared;
}

}  // namespace

Input::Input(const uint8_t* data, size_t size) : m_bytes(reinterpret_cast<const char*>(data), size) { TheShared(); }

Input::~Input() {
    TheShared().log.Clear();
    TheShared().driver->GetLog().Clear();
}

void Expect(bool condition, std::string_view promise) {
    if (condition) return;
    std::fprintf(stderr, "A reader broke its promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

}  // namespace fuzz
