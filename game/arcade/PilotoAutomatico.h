#pragma once
// The autopilot of demos, soak runs and benchmarks: closes the tutorial, fires at what is ahead and flies
// the way a careful player would, seeing only what is on screen (the walls, the viruses in
// play but never those still held in a cluster, the pickups, and the ship's own bars and
// counters; no other run state).
//
// Every few frames it tries a fan of stick settings: for each it plays the next moment
// forward, the ship holding that stick and every nearby virus chasing it, and scores where
// that leads (Pontuar): no virus touched on the way, far from them at the end, off the walls,
// facing something to shoot (the ship fires where it points) and near a pickup: one that
// protects (shield, life, fire boost, bomb) even among viruses, the others only with none
// close. While the shield's or the fire boost's bar shows time left, touches within that time
// cost nothing. The best setting is held until the next look. New things to steer for or away
// from get their own term in Pontuar. Grenades and dynamite go to viruses that come close.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace swarmfire {

class PilotoAutomatico : public engine::Component {
 public:
  /// Seconds each stick setting is played forward. Further ahead the straight chase it assumes
  /// strays from how a crowd really moves, and the ship flees from threats that never come.
  float horizonte = 0.6f;
  /// Viruses are taken to chase this fast, in world units per second (slower than the ship).
  float velocidadeVirusSuposta = 3.6f;
  /// How fast a virus's threat fades with distance (world units).
  float distanciaPerigo = 1.5f;
  /// Worth of facing a virus in range, of keeping off the walls, of keeping to the middle.
  float pesoMira = 6.0f, pesoParede = 3.0f, pesoMeio = 2.0f;
  /// Worth of ending the moment on a pickup.
  float pesoPickUp = 2.0f;
  /// Seconds before the next grenade or dynamite.
  float esperaEspecial = 0;

  void Start() override;
  void Update() override;

 private:
  /// Higher is better.
  float Pontuar(engine::Vec2 stick, engine::Vec2 depois, engine::Vec2 aqui) const;
  float Mira(engine::Vec2 stick, engine::Vec2 aqui) const;
  void Perceber(engine::Vec2 aqui);
  /// Throws a grenade at a close virus, lights dynamite in a crowd.
  void UsarEspeciais(engine::Vec2 aqui);
  /// The pickup most worth steering for, if any.
  void ProcurarPickUp(engine::Vec2 aqui);
  /// Picks the stick to hold until the next look.
  void Planejar(engine::Vec2 aqui);
  /// The nearest place the ship's centre can be, inside the walls.
  engine::Vec2 Dentro(engine::Vec2 p) const;

  engine::Vec2 minimo_{-12, -6.6f}, maximo_{12, 6.6f};  // inner faces of the walls
  engine::Vec2 stick_;  // held until the next plan; the best so far while planning
  float proximaOlhada_ = 0;
  std::vector<engine::Vec2> viruses_;  // the nearest in play, as they are now
  std::vector<engine::Vec2> alvos_;    // in play and within shooting range
  std::vector<engine::Vec2> direcoes_;  // stick directions tried
  struct Soltura {
    engine::Vec2 onde;
    float quando;
  };
  std::vector<Soltura> solturas_;  // where viruses appeared lately: more come out there
  std::vector<const engine::GameObject*> vistos_, vistosAntes_;  // in play at this look and the last, sorted
  mutable std::vector<engine::Vec2> simulados_, antes_;  // in the moment played forward, and a step before
  float velocidadeNave_ = 5;
  int tirosDisponiveis_ = 0;  // shots the energy bar allows
  bool nadaPerto_ = true;  // no virus close enough for a grenade at the last look
  bool temPickUp_ = false;
  engine::Vec2 pickUp_;
  float valorPickUp_ = 1;  // what the chosen pickup is worth
  float protegido_ = 0;    // seconds the ship can still be touched unharmed
};

}  // namespace swarmfire
