/*
 * Counts users under a mutex, so the first Acquire initialises ENet and the last matching Release
 * shuts it down.
 */
#include "engine/net/EnetLibrary.h"

#include <mutex>

#include <enet/enet.h>

namespace engine::net {
namespace {
std::mutex gMutex;
int gUsers = 0;
}  // namespace

void EnetLibrary::Acquire() {
  std::lock_guard lock(gMutex);
  if (gUsers++ == 0) enet_initialize();
}

void EnetLibrary::Release() {
  std::lock_guard lock(gMutex);
  if (--gUsers == 0) enet_deinitialize();
}

}  // namespace engine::net
