/*
 * Builds a share request from the saved elimination count and passes it to the share sheet. Both
 * language versions meet in one method that fills the subject, title and text, overwriting those
 * of the previous share.
 */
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
  // The boast ends in spaces because the link is appended directly to it.
  Share(world, ShareSettings::kTitlePortuguese, ": baixe grátis agora!",
        "Eu ja eliminei " + Eliminados() + " viruses, quantos você consegue? xD    ");
}

void NativeShare::ShareIngl(engine::World& world) {
  Share(world, ShareSettings::kTitleEnglish, ": download now for free!",
        "I already eliminated " + Eliminados() + " viruses, how many can you? xD   ");
}

std::string NativeShare::Eliminados() { return engine::FormatGrouped(int64_t{Chaves::qtdKills.Ler()}); }

void NativeShare::Share(engine::World& world, const std::string& titulo, const char* chamada, const std::string& texto) {
  // The subject joins the title and the call to download, while the title field keeps the bare
  // name.
  subject = titulo + chamada;
  title = titulo;
  text = texto + Link();
  engine::ShareSheet::Share(world, {targetPackage, targetClass, files, mimes, subject, text, title});
}

}  // namespace swarmfire
