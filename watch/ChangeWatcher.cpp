#include "watch/ChangeWatcher.h"

#include "watch/PollingWatcher.h"
#ifdef ZEB_HAVE_INOTIFY
#include "watch/InotifyWatcher.h"
#endif

std::unique_ptr<ChangeWatcher> ChangeWatcher::Make(WatchMethod method) {
#ifdef ZEB_HAVE_INOTIFY
    if (method == WatchMethod::System)
        if (std::unique_ptr<ChangeWatcher> watcher = MakeInotifyWatcher()) return watcher;
#else
    static_cast<void>(method);
#endif
    return std::make_unique<PollingWatcher>();
}
