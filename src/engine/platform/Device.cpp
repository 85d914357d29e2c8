/*
 * Gathers what the game needs from a Linux desktop: a machine id, the system's name, the player's
 * language, and two callbacks that open links and show notifications. ThisMachine packs these into
 * a Device, whose OpenLink checks an address's scheme before the callback gets it. The
 * notification library is loaded at the first notification and then shared by copies of that
 * callback. The folder functions at the end stand apart from Device and ask the environment first.
 */
#include "engine/platform/Device.h"

#include <SDL_misc.h>
#include <libnotify/notify.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

// getenv gives null for an unset variable, which a string cannot be built from, so unset and empty
// look alike to callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SystemLocale() {
    // The first variable with a value wins. LANGUAGE may list several locales by preference:
    // "ko:en" gives "ko".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string locale = Environment(name); !locale.empty()) return Split(locale, ':')[0];
    return {};
}

/// The desktop's notifications, opened with the first one shown: most starts show none, and the library brings the
/// desktop's object system along.
struct Notifications {
    SharedLibrary library{"libnotify.so.4"};
    // decltype takes just the types from the headers, so the program does not link against the
    // library.
    decltype(&notify_is_initted) isInitted = nullptr;
    decltype(&notify_init) init = nullptr;
    decltype(&notify_notification_new) create = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    decltype(&g_object_unref) release = nullptr;

    Notifications() {
        library.Find(isInitted, "notify_is_initted");
        library.Find(init, "notify_init");
        library.Find(create, "notify_notification_new");
        library.Find(show, "notify_notification_show");
        library.Find(release, "g_object_unref");
        if (!library.IsOpen()) LogWarning("[Device] Notifications cannot be shown: {0}", library.Error());
    }
};

void ShowNotification(const Notifications& n, const std::string& title, const std::string& text) {
    // The pointers may be called only once the library is open, hence the order of the tests.
    // libnotify must be initialised before a notification is made.
    if (!n.library.IsOpen() || (!n.isInitted() && !n.init(program_invocation_short_name))) return;
    NotifyNotification* notification = n.create(title.c_str(), text.c_str(), program_invocation_short_name);
    n.show(notification, nullptr);
    // The caller owns the new notification's reference; the desktop goes on showing it after the
    // release.
    n.release(notification);
}

}  // namespace

Device Device::ThisMachine() {
    utsname system{};
    uname(&system);
    // The machine's own id must stay private, so only a salted digest of it leaves here.
    const std::string machine = ReadFile("/etc/machine-id").value_or(system.nodename);
    // The user's number gives two players on one machine different ids. Any change to the salted
    // text changes every player's id.
    return {.id = ToHex(Md5(Format("device of a player:{0}:{1}", machine, getuid()))),
            .operatingSystem = Format("{0} {1}", system.sysname, system.release),
            .language = LanguageOfLocale(SystemLocale()),
            .openLink =
                [](const std::string& address) {
                    if (SDL_OpenURL(address.c_str()) != 0) LogWarning("[Device] Cannot open {0}", address);
                },
            .notify =
                [opened = std::make_shared<std::unique_ptr<Notifications>>()](const std::string& title,
                                                                              const std::string& text) {
                    // std::function needs a copyable callback, which a unique_ptr alone would
                    // prevent; through the outer shared pointer, copies of the Device use one
                    // Notifications.
                    if (!*opened) *opened = std::make_unique<Notifications>();
                    ShowNotification(**opened, title, text);
                }};
}

std::string Device::LanguageOfLocale(std::string_view locale) {
    constexpr std::pair<std::string_view, const char*> kLanguages[] = {{"en", "English"},
                                                                       {"ko", "Korean"},
                                                                       {"ja", "Japanese"},
                                                                       {"zh_TW", "ChineseTraditional"},
                                                                       {"zh_HK", "ChineseTraditional"},
                                                                       {"zh_MO", "ChineseTraditional"},
                                                                       {"zh", "ChineseSimplified"},
                                                                       {"ru", "Russian"},
                                                                       {"id", "Indonesian"},
                                                                       {"vi", "Vietnamese"}};
    // "zh_TW.UTF-8" is cut to "zh_TW" and meets its own row. "zh_CN.UTF-8" has none, so its part
    // before the underscore, "zh", gives ChineseSimplified. Rows with a region must stand before
    // the bare "zh", which would match them first.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    for (const auto& [code, language] : kLanguages)
        if (code == withRegion || code == withRegion.substr(0, withRegion.find('_'))) return language;
    return "Unknown";
}

bool Device::OpenLink(const std::string& address) const {
    for (const char* scheme : {"https://", "http://", "mailto:", "market://"}) {
        if (!address.starts_with(scheme)) continue;
        // True means that the scheme is allowed, even when no callback is set or the desktop fails
        // to open the address.
        if (openLink) openLink(address);
        return true;
    }
    return false;
}

std::optional<std::string> HomeFolder() {
    if (std::string home = Environment("HOME"); home.starts_with('/')) return home;
    // Without the variable, as under some service managers, the user's own entry tells.
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it knows no limit.
    std::vector<char> buffer(bufferSize > 0 ? bufferSize : 16384);
    passwd entry{}, *found = nullptr;
    // ERANGE means that the entry did not fit: the buffer doubles, from 16384 to 32768 and so on,
    // until it holds at least 1 MiB.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // The entry's strings lie in the buffer, so the folder is copied out before that goes.
    if (found && found->pw_dir && found->pw_dir[0] == '/') return std::string(found->pw_dir);
    return std::nullopt;
}

std::optional<std::string> DefaultDataFolder(std::string_view programName) {
    const std::string chosen = Environment("XDG_DATA_HOME");
    // The XDG rules have a relative path ignored, so "data" falls through to the home folder.
    if (chosen.starts_with('/')) return Format("{0}/{1}", chosen, programName);
    const std::optional<std::string> home = HomeFolder();
    if (!home) return std::nullopt;
    return Format("{0}/.local/share/{1}", *home, programName);
}

}  // namespace engine
