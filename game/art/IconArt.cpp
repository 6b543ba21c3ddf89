/*
 * Composes the icon back to front from a rounded tile, a virus and a ship, all placed as fractions
 * of the size.
 */
#include "game/art/IconArt.h"

#include "game/art/Palette.h"
#include "game/art/ShipArt.h"
#include "game/art/VirusArt.h"

namespace art {

using namespace palette;

engine::Image DrawIcon(int size) {
  engine::Image icon(size, size);
  const float s = static_cast<float>(size);
  icon.FillRoundRect({0, 0}, {s, s}, s * 0.2f, kArena);
  icon.StrokeRoundRect({s * 0.03f, s * 0.03f}, {s * 0.97f, s * 0.97f}, s * 0.18f, s * 0.04f, kCyan);
  // Small sizes (a task bar) still show the two shapes apart.
  icon.Blit(DrawVirus(size * 2 / 5, kRed, 9, 7), size * 11 / 20, size / 12);
  // At size 256 the ship is 153 pixels wide at (30, 76); drawn last, it covers the virus's near
  // corner.
  const int ship = size * 3 / 5;
  icon.Blit(DrawShip(ship, 0), (size - ship) / 2 - size / 12, (size - ship) / 2 + size / 10);
  return icon;
}

}  // namespace art
