#pragma once

#include "engine/audio/MixBuffer.h"

// One-shot sounds. Each renders into a mono bus whose length is the sound's declared length
// (see SoundRecipes) and must fade to silence by its end.
namespace art::sfx {

void Shot(engine::MixBuffer& bus);
void FireBallShot(engine::MixBuffer& bus);
void Kill(engine::MixBuffer& bus);
void Hit(engine::MixBuffer& bus);
void Explosion(engine::MixBuffer& bus);
void BigExplosion(engine::MixBuffer& bus);
void BossArrival(engine::MixBuffer& bus);
void BossHit(engine::MixBuffer& bus);
void Bleep(engine::MixBuffer& bus);
void Alarm(engine::MixBuffer& bus);
void Pickup(engine::MixBuffer& bus);
void LifePickup(engine::MixBuffer& bus);
void ShieldPickup(engine::MixBuffer& bus);
void FireBoost(engine::MixBuffer& bus);
void Coin(engine::MixBuffer& bus);
void Jump(engine::MixBuffer& bus);
void Click(engine::MixBuffer& bus);
void Combo(engine::MixBuffer& bus);
void GameOver(engine::MixBuffer& bus);
void Victory(engine::MixBuffer& bus);
void CountDown(engine::MixBuffer& bus);
void Score(engine::MixBuffer& bus);
void Respawn(engine::MixBuffer& bus);

}  // namespace art::sfx
