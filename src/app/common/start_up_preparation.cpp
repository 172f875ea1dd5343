#include "app/common/start_up_preparation.h"

#include "content/creature/body_skins.h"
#include "content/scenes/music_player.h"

#include <future>

namespace app {

StartUpPreparation::StartUpPreparation()
    : worker_([] {
          // The music on a thread of its own: it and the skins take about as long.
          auto music = std::async(std::launch::async, vantrel::content::PrepareMusic);
          vantrel::content::CreatureSkinTextures();
          vantrel::content::ProceduralSkinTextures();
          vantrel::content::BodyNormalMask();
          music.get();
      }) {}

StartUpPreparation::~StartUpPreparation() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace app
