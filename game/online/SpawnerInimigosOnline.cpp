/*
 * Defines the spawner's two shared flags, both false at start.
 */
#include "game/online/SpawnerInimigosOnline.h"

namespace swarmfire {

bool SpawnerInimigosOnline::isGameOver = false;
bool SpawnerInimigosOnline::isSpawning = false;

}  // namespace swarmfire
