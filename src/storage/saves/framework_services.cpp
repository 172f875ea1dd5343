/*
 * Calls Cloud::Attach at once and fills four of the manager's callbacks, which run later, when the
 * manager calls them; the creature save does nothing while the preferences are not loaded.
 */
#include "storage/saves/framework_services.h"

#include "storage/cloud/cloud.h"
#include "storage/cloud/cloud_save.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"

namespace vantrel {

void AddStorageServices(MyFramework::MyFrameworksManager::Services& services) {
    Cloud::Attach();
    services.cloudSaveProcess = [] { Cloud::CloudSaveProcess(); };
    services.closeCloudSave = [] { MyFramework::Network::CloudSave::Close(); };
    services.saveNowCreature = [] {
        if (MyFramework::MyPlayerPrefs::IsLoaded()) SavesManager::SaveNowCreature();
    };
    services.forceSaveOut = [] { MyFramework::MyPlayerPrefs::Close(); };
}

}  // namespace vantrel
