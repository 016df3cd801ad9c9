#pragma once

#include <QSize>
#include <optional>
#include <string>

// The sizes of resizable dialogs, remembered per template between runs in
// the application's profile: a small INI file in
// $XDG_CONFIG_HOME/<AppName>/ (~/.config/<AppName>/ without that variable).
class DialogProfile {
public:
    static std::optional<QSize> LoadSize(int templateId);
    static void SaveSize(int templateId, const QSize& size);
    // Any other value a program keeps there, its bytes as they are; nullopt
    // when there is none.
    static std::optional<std::string> LoadValue(const std::string& section, const std::string& entry);
    static void SaveValue(const std::string& section, const std::string& entry, const std::string& value);
};
