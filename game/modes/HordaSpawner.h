#pragma once
// The horde waves: wave N sends N groups of portal viruses, one every TempoSpawn seconds, after a
// wave label and a "3! 2! 1! Go!" countdown; the next wave starts once no portal virus is left.
// Online, the room host spawns the groups as room objects and starts the later waves.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Label;
}  // namespace engine

namespace swarmfire {

class SoundManager;

class HordaSpawner : public engine::Component {
 public:
  engine::Label* txtNumeroHorda = nullptr;
  engine::Label* txtCountDown = nullptr;
  /// The wave groups, each laid out around its own stored position; at least 7.
  std::vector<const engine::Prefab*> waveModels;
  std::shared_ptr<engine::AudioClip> somBleep, somGo;
  /// Seconds before each group of a wave.
  float TempoSpawn = 2;
  float veloMax = 2;
  float veloInicial = 1.5f;
  bool isOnline = false;
  std::string lingua;
  /// All groups of the current wave are out.
  bool isWaitingForWaveEnd = false;
  /// Groups to send in the current wave.
  int somaTot = 0;
  /// The current wave, 0 before the first.
  static int HordaAtual;
  /// The portal viruses' base speed.
  static float velocidadeAtePortal;
  engine::Ref<SoundManager> emissor;

  /// One wave: label, countdown, then its groups.
  engine::Routine Horda();
  /// Index into a list of `models` groups for a group of wave `horda`: the first models − 6
  /// until wave 5; from wave 6 one in ten from index 6 on, the others from all of them.
  static int EscolherGrupo(int horda, int models);
  /// The achievement given at the start of wave `horda`, or empty.
  static std::string_view ConquistaDaHorda(int horda);
  static void LiberarConquista(int horda);
  /// "Horda: N" in Portuguese, "Wave: N" otherwise.
  static std::string TextoHorda(std::string_view lingua, int horda);

  void Start() override;
  void LateUpdate() override;
  static void RegisterStatics();

 private:
  void SpawnarGrupo();
  void Tocar(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace swarmfire
