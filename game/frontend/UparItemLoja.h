#pragma once
// An upgrade item of the shop: one level of a ship property (0 to 5) per tap, its price label
// and its bar of five level segments.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class AudioClip;
class Label;
class UiImage;
}  // namespace engine

namespace swarmfire {

class SoundManager;

class UparItemLoja : public engine::Component {
 public:
  static constexpr int kNivelMaximo = 5;

  std::string itemParaUpar;  // the saved-data key of the level
  engine::Label* txtPreco = nullptr;
  engine::Color corNaoTemDinheiro, corTemDinheiro, corFillBarra;
  std::array<engine::UiImage*, kNivelMaximo> imgsLevel{};  // segment 1 first
  std::shared_ptr<engine::AudioClip> ConfirmSound;
  SoundManager* emissor = nullptr;
  int precoAtual = 0;

  /// Price of the next level: level × 100 + 50.
  static int Preco(int nivel) { return nivel * 100 + 50; }

  /// Refreshes and checks the upgrade achievements each time the page opens.
  void OnEnable() override;
  void CliqueBotao();
  void CarregarPreco();
  static void VerificarConquistas();
};

}  // namespace swarmfire
