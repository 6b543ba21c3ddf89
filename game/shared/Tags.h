/*
 * Holds the tag strings as compile-time constants, so that code using a tag shares a single
 * spelling. The struct has no state and needs no instance.
 */
#pragma once
// The tag strings objects are recognised by, set on their templates.
#include <string_view>

namespace swarmfire {

// Comparing string views is case-sensitive and covers the whole text, so "Player" does not equal
// "PlayerArena", nor "portal" "virusPortal". Capitals are not uniform among the values, so a tag
// written elsewhere as a plain string has to be copied exactly.
struct Tags {
  static constexpr std::string_view Inimigo = "Inimigo";
  static constexpr std::string_view Bullet = "Bullet";
  static constexpr std::string_view explosao = "explosao";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view cima = "cima";
  static constexpr std::string_view baixo = "baixo";
  static constexpr std::string_view esquerda = "esquerda";
  static constexpr std::string_view direita = "direita";
  static constexpr std::string_view boss = "boss";
  static constexpr std::string_view virusProtetor = "virusProtetor";
  static constexpr std::string_view miniboss = "miniboss";
  static constexpr std::string_view virusPortal = "virusPortal";
  static constexpr std::string_view portal = "portal";  // also the mini game's scoring gap
  static constexpr std::string_view wall = "wall";      // the mini game's obstacles, floor and ceiling
  static constexpr std::string_view PlayerArena = "PlayerArena";
  static constexpr std::string_view easter = "easter";
  static constexpr std::string_view FireSpeed = "FireSpeed";
  static constexpr std::string_view FireBall = "FireBall";
  static constexpr std::string_view BombPickUp = "BombPickUp";
  static constexpr std::string_view Granada = "Granada";
  static constexpr std::string_view life = "life";
  // Spelled like the saved-data key `ammo` in Chaves, but the two are separate constants: changing
  // one leaves the other as it is.
  static constexpr std::string_view ammo = "ammo";
  static constexpr std::string_view Dina = "Dina";
  static constexpr std::string_view shield = "shield";
  static constexpr std::string_view google = "google";
  static constexpr std::string_view music = "music";
  static constexpr std::string_view virusMenu = "virusMenu";
  static constexpr std::string_view Slider = "Slider";  // the music volume slider
};

}  // namespace swarmfire
