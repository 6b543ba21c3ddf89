/*
 * Moves the target round its centre every frame and answers hits: both kinds share the sound, the
 * effect and the hand-over to the lab's routine, and a bullet is also used up.
 */
#include "game/arcade/OrbitarEmPowerUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/arcade/RespawnerLab.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/MuteSwitch.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void OrbitarEmPowerUp::Start() {
  // The training scene has no speed ramp to start the run.
  VelocidadeInimigos::GameOver = false;
  tf = &transform();
}

void OrbitarEmPowerUp::Update() {
  if (!pontoOrbita) return;
  engine::Vec2 centre = pontoOrbita->transform().position().xy();
  engine::Vec3 here = tf->position();
  // Turns the offset from the centre by one degree, so the orbit's radius is whatever distance the
  // target was placed at.
  engine::Vec2 turned = centre + (here.xy() - centre).Rotated(1);
  tf->SetPosition({turned.x, turned.y, here.z});
  tf->SetRotation(0);
}

void OrbitarEmPowerUp::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& hit = other.gameObject();
  if (hit.CompareTag(Tags::Bullet)) {
    Atingido(ParticulaTiro);
    engine::Destroy(hit);
  } else if (hit.CompareTag(Tags::explosao)) {
    Atingido(ParticulaExplosao);
  }
}

void OrbitarEmPowerUp::Atingido(const engine::Prefab* particula) {
  if (MuteSwitch::isMuted && somMorte) engine::AudioSource::PlayClipAtPoint(somMorte, transform().position(), 1);
  if (particula) engine::Destroy(engine::Instantiate(*particula, transform().position(), 0), 0.8f);
  // The routine is started on the lab, so it does not hang on this target staying active. Without
  // a lab in the scene, a hit leaves the target in place.
  if (auto* lab = engine::FindObjectOfType<RespawnerLab>())
    lab->StartRoutine(lab->ReativarObjeto(engine::Ref<engine::GameObject>(&gameObject())));
}

}  // namespace swarmfire
