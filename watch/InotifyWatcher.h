#pragma once

#include <memory>

#include "watch/ChangeWatcher.h"

// Linux's inotify: the one place of this folder that speaks to the system.
// Nullptr where the system refuses an instance (too many open); the
// follower then polls.
std::unique_ptr<ChangeWatcher> MakeInotifyWatcher();
