#pragma once

#include <QSize>
#include <optional>

// The sizes of resizable dialogs, remembered per template between runs in
// the application's profile: a small INI file in
// $XDG_CONFIG_HOME/<AppName>/ (~/.config/<AppName>/ without that variable).
class DialogProfile {
public:
    static std::optional<QSize> LoadSize(int templateId);
    static void SaveSize(int templateId, const QSize& size);
};
