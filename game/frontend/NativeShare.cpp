#include "game/frontend/NativeShare.h"

#include "engine/core/Format.h"
#include "engine/core/System.h"
#include "engine/services/ShareSheet.h"
#include "game/frontend/ShareSettings.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

std::string NativeShare::Link() {
  switch (engine::System::Platform()) {
    case engine::PlatformKind::Android: return ShareSettings::kStoreAndroid;
    case engine::PlatformKind::IPhone: return ShareSettings::kStoreIos;
    case engine::PlatformKind::Other: break;
  }
  return ShareSettings::kSocialPage;
}

void NativeShare::SharePort(engine::World& world) {
  subject = std::string(ShareSettings::kTitlePortuguese) + ": baixe grátis agora!";
  title = ShareSettings::kTitlePortuguese;
  text = "Eu ja eliminei " + engine::FormatGrouped(int64_t{Chaves::qtdKills.Ler()}) + " viruses, quantos você consegue? xD    " +
         Link();
  Share(world);
}

void NativeShare::ShareIngl(engine::World& world) {
  subject = std::string(ShareSettings::kTitleEnglish) + ": download now for free!";
  title = ShareSettings::kTitleEnglish;
  text = "I already eliminated " + engine::FormatGrouped(int64_t{Chaves::qtdKills.Ler()}) + " viruses, how many can you? xD   " +
         Link();
  Share(world);
}

void NativeShare::Share(engine::World& world) {
  engine::ShareSheet::Share(world, {targetPackage, targetClass, files, mimes, subject, text, title});
}

}  // namespace swarmfire
