#pragma once

#include <functional>

#include "framework/detail/ScopedCount.h"

class QFocusEvent;

// When focus changes are reported to the dialogs. Two kinds of moves are not
// the user's and stay unreported: those inside a message box's life (see
// IsMessageBoxOpen) and those the framework makes to return the focus to a
// control whose text did not read. A failed read inside a focus change (a
// kill-focus handler) must not move the focus there and then: the toolkit is
// half-way through giving it to another control.
class FocusNotifications {
public:
    // While one lives, focus changes are not reported.
    class Quiet {
    public:
        Quiet();

    private:
        ScopedCount m_count;
    };

    // Lives while an edit reports that it gained or lost the focus.
    class ChangeUnderWay {
    public:
        ChangeUnderWay();

    private:
        ScopedCount m_count;
    };

    // What an edit calls from its focus events. A popup menu (the edit's own,
    // or the system-menu stand-in) does not move the focus, so the toolkit's
    // focus events for it are not reported.
    static void Report(const QFocusEvent* event, const std::function<void()>& notify);

    static bool AreQuiet();
    static bool IsChangeUnderWay();
};
