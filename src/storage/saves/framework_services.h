#pragma once
/// What the framework manager calls in the storage layer when the application quits: the current
/// creature is saved, then the writer threads stop and every preference document is stored at
/// once. The app adds these to the manager's services at start.

#include "framework/core/my_frameworks_manager.h"

namespace vantrel {

void AddStorageServices(MyFramework::MyFrameworksManager::Services& services);

}  // namespace vantrel
