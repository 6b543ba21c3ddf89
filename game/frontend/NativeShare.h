#pragma once
// A share request for the device's share sheet: the boast of the lifetime eliminations with a
// link to the game, in Portuguese or English. Not a component: the share button holds one.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace swarmfire {

class NativeShare {
 public:
  std::string subject, text, title;
  std::string targetPackage, targetClass;  // empty: the system chooser
  std::vector<std::string> files, mimes;   // attachments and their MIME types, in parallel

  /// The store page of this device's platform; the maker's social page elsewhere.
  static std::string Link();
  /// Builds the Portuguese request and hands it to the share sheet on `world`.
  void SharePort(engine::World& world);
  /// The English one.
  void ShareIngl(engine::World& world);

 private:
  /// The lifetime eliminations, grouped by ".".
  static std::string Eliminados();
  /// Subject and title from the display title, the text followed by the link; then the share sheet.
  void Share(engine::World& world, const std::string& titulo, const char* chamada, const std::string& texto);
};

}  // namespace swarmfire
