#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What the game may know of, and ask of, the machine it runs on. The defaults describe a quiet make-believe one.
struct Device {
    /// The same at every start, and of no use for recognising the machine elsewhere.
    std::string id = "00000000000000000000000000000000";
    std::string operatingSystem = "Linux";
    /// In English: "English", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional", "Russian",
    /// "Indonesian", "Vietnamese" or "Unknown".
    std::string language = "English";
    /// Hands an address to the desktop, never through a shell.
    std::function<void(const std::string& address)> openLink;
    /// Shows a desktop notification.
    std::function<void(const std::string& title, const std::string& text)> notify;

    /// The real machine.
    static Device ThisMachine();
    /// The language of a locale name such as "zh_TW.UTF-8".
    static std::string LanguageOfLocale(std::string_view locale);

    /// Opens an http, https, mailto or market address. False for any other, the empty one included.
    bool OpenLink(const std::string& address) const;
};

/// The user's home folder: HOME when it is a full path, else the one that the user database names; nothing when
/// neither tells.
std::optional<std::string> HomeFolder();

/// Where a program of that name keeps its data, by the XDG rules; nothing when no home folder is known.
std::optional<std::string> DefaultDataFolder(std::string_view programName);

}  // namespace engine
