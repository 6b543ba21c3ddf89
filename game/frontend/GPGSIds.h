/*
 * Gives each leaderboard and achievement a compile-time name for its id string, so a misspelt name
 * fails to compile where a misspelt string would not. Callers use the names one by one, as
 * ConquistasDeRecorde does to unlock an achievement and ConsoleServicos does to pair ids with
 * titles. The two arrays at the end gather the same constants for code that has to go through a
 * whole group. A new id therefore needs its constant, its array entry and its entry in the
 * ConsoleServicos catalogue.
 */
#pragma once
// The achievements and leaderboards the game reports to, by the ids our game-services console
// assigned. The game only passes these values on; it never looks inside them.
#include <array>
#include <string_view>

namespace swarmfire {

// Holds only constants and needs no instance. Static constexpr data members are implicitly inline
// since C++17, so many sources can include this header without a separate definition. Each view
// points at a string literal, which lives as long as the program, so a copied view stays valid.
class GPGSIds {
 public:
  // The prefixes "leaderboard." and "achievement." keep the two kinds of id from ever being equal.
  static constexpr std::string_view leaderboard_virus_score_leaderboard = "leaderboard.virus_score_leaderboard";
  static constexpr std::string_view leaderboard_extreme_highscore = "leaderboard.extreme_highscore";
  static constexpr std::string_view leaderboard_combo_leaderboard = "leaderboard.combo_leaderboard";
  static constexpr std::string_view leaderboard_most_eliminations_of_viruses =
      "leaderboard.most_eliminations_of_viruses";
  static constexpr std::string_view leaderboard_waves_leaderboard = "leaderboard.waves_leaderboard";
  // The one board where the lower score ranks first: its catalogue entry is LowerIsBetter in
  // milliseconds, so 45000 (45 s) beats 60000.
  static constexpr std::string_view leaderboard_best_boss_defeat_time = "leaderboard.best_boss_defeat_time";
  static constexpr std::string_view leaderboard_boss_eliminations = "leaderboard.boss_eliminations";
  // Also in milliseconds, but here the longer time ranks first.
  static constexpr std::string_view leaderboard_multiplayer_wave_time = "leaderboard.multiplayer_wave_time";
  static constexpr std::string_view leaderboard_total_arena_multiplayer_kills =
      "leaderboard.total_arena_multiplayer_kills";

  static constexpr std::string_view achievement_this_is_only_the_first_one = "achievement.this_is_only_the_first_one";
  // This id and the five after it are unlocked by ConquistasDeRecorde::Pontos, each for a score
  // strictly above its limit: 500000 points does not earn this one, 500001 does.
  static constexpr std::string_view achievement_half_a_million = "achievement.half_a_million";
  static constexpr std::string_view achievement_1_million = "achievement.1_million";
  static constexpr std::string_view achievement_5_million = "achievement.5_million";
  static constexpr std::string_view achievement_10_million = "achievement.10_million";
  static constexpr std::string_view achievement_15_million = "achievement.15_million";
  static constexpr std::string_view achievement_20_million = "achievement.20_million";
  // Unlocked by ConquistasDeRecorde::Kills from 10001 kills up.
  static constexpr std::string_view achievement_eliminated_10k = "achievement.eliminated_10k";
  // Unlocked by the same method from 1000001 kills up; such a total also passes the 10k limit.
  static constexpr std::string_view achievement_no_more_diseases = "achievement.no_more_diseases";
  static constexpr std::string_view achievement_played_extreme_mode = "achievement.played_extreme_mode";
  static constexpr std::string_view achievement_god_combo = "achievement.god_combo";
  static constexpr std::string_view achievement_its_over_9000 = "achievement.its_over_9000";
  static constexpr std::string_view achievement_eliminated_a_boss_virus = "achievement.eliminated_a_boss_virus";
  static constexpr std::string_view achievement_eliminated_10_bosses = "achievement.eliminated_10_bosses";
  static constexpr std::string_view achievement_eliminated_100_bosses = "achievement.eliminated_100_bosses";
  static constexpr std::string_view achievement_5_waves = "achievement.5_waves";
  static constexpr std::string_view achievement_10_waves = "achievement.10_waves";
  static constexpr std::string_view achievement_15_waves = "achievement.15_waves";
  static constexpr std::string_view achievement_25_waves = "achievement.25_waves";
  static constexpr std::string_view achievement_true_protector = "achievement.true_protector";
  static constexpr std::string_view achievement_portal_god = "achievement.portal_god";
  static constexpr std::string_view achievement_let_em_burn = "achievement.let_em_burn";
  static constexpr std::string_view achievement_spitting_fire = "achievement.spitting_fire";
  static constexpr std::string_view achievement_grenade_them = "achievement.grenade_them";
  static constexpr std::string_view achievement_dude_throw_those_grenades = "achievement.dude_throw_those_grenades";
  static constexpr std::string_view achievement_tnt_em = "achievement.tnt_em";
  static constexpr std::string_view achievement_you_have_a_second_chance = "achievement.you_have_a_second_chance";
  static constexpr std::string_view achievement_reloooading = "achievement.reloooading";
  static constexpr std::string_view achievement_try_hitting_me_now = "achievement.try_hitting_me_now";
  static constexpr std::string_view achievement_bomb_them = "achievement.bomb_them";
  static constexpr std::string_view achievement_blow_em_up = "achievement.blow_em_up";
  static constexpr std::string_view achievement_feel_like_thor = "achievement.feel_like_thor";
  static constexpr std::string_view achievement_you_dont_have_grenades_dude = "achievement.you_dont_have_grenades_dude";
  static constexpr std::string_view achievement_dude_you_dont_have_tnt = "achievement.dude_you_dont_have_tnt";
  static constexpr std::string_view achievement_a_secret_message = "achievement.a_secret_message";
  // The title players see has an apostrophe and capitals that this id lacks; only the catalogue
  // entry ties the two together.
  static constexpr std::string_view achievement_youve_discovered_a_secret_cheat_code_xd =
      "achievement.youve_discovered_a_secret_cheat_code_xd";
  static constexpr std::string_view achievement_buy_a_skin = "achievement.buy_a_skin";
  static constexpr std::string_view achievement_upgrades_rocks = "achievement.upgrades_rocks";
  static constexpr std::string_view achievement_buy_em_all = "achievement.buy_em_all";
  static constexpr std::string_view achievement_first_multiplayer_match = "achievement.first_multiplayer_match";
  // The id is a key, so its spelling must stay as the platform knows it, even though the title
  // reads "Got an elimination".
  static constexpr std::string_view achievement_got_a_elimination = "achievement.got_a_elimination";
  // These five ids are for eliminations in a match and the seven after them for total
  // eliminations. The number 25 occurs in both groups, so check the ending of the name when using
  // one.
  static constexpr std::string_view achievement_5_elims_in_a_match = "achievement.5_elims_in_a_match";
  static constexpr std::string_view achievement_10_elims_in_a_match = "achievement.10_elims_in_a_match";
  static constexpr std::string_view achievement_15_elims_in_a_match = "achievement.15_elims_in_a_match";
  static constexpr std::string_view achievement_20_elims_in_a_match = "achievement.20_elims_in_a_match";
  static constexpr std::string_view achievement_25_elims_in_a_match = "achievement.25_elims_in_a_match";
  static constexpr std::string_view achievement_25_total_eliminations = "achievement.25_total_eliminations";
  static constexpr std::string_view achievement_50_total_eliminations = "achievement.50_total_eliminations";
  static constexpr std::string_view achievement_75_total_eliminations = "achievement.75_total_eliminations";
  static constexpr std::string_view achievement_100_total_eliminations = "achievement.100_total_eliminations";
  static constexpr std::string_view achievement_150_total_eliminations = "achievement.150_total_eliminations";
  static constexpr std::string_view achievement_200_total_eliminations = "achievement.200_total_eliminations";
  static constexpr std::string_view achievement_250_total_eliminations = "achievement.250_total_eliminations";

  // The nine boards in declaration order. The size is written by hand: a tenth entry without
  // raising it fails to compile, while removing an entry without lowering it leaves an empty view
  // at the end.
  static constexpr std::array<std::string_view, 9> Leaderboards = {
      leaderboard_virus_score_leaderboard,
      leaderboard_extreme_highscore,
      leaderboard_combo_leaderboard,
      leaderboard_most_eliminations_of_viruses,
      leaderboard_waves_leaderboard,
      leaderboard_best_boss_defeat_time,
      leaderboard_boss_eliminations,
      leaderboard_multiplayer_wave_time,
      leaderboard_total_arena_multiplayer_kills,
  };
  // The 53 achievements in declaration order. The size rule of Leaderboards holds here too: 54
  // entries are rejected, but 52 would compile and leave Conquistas[52] empty, which a loop would
  // then pass on as an id. No check ties the constants to this list, so one left out still
  // compiles and is merely absent from the array.
  static constexpr std::array<std::string_view, 53> Conquistas = {
      achievement_this_is_only_the_first_one,
      achievement_half_a_million,
      achievement_1_million,
      achievement_5_million,
      achievement_10_million,
      achievement_15_million,
      achievement_20_million,
      achievement_eliminated_10k,
      achievement_no_more_diseases,
      achievement_played_extreme_mode,
      achievement_god_combo,
      achievement_its_over_9000,
      achievement_eliminated_a_boss_virus,
      achievement_eliminated_10_bosses,
      achievement_eliminated_100_bosses,
      achievement_5_waves,
      achievement_10_waves,
      achievement_15_waves,
      achievement_25_waves,
      achievement_true_protector,
      achievement_portal_god,
      achievement_let_em_burn,
      achievement_spitting_fire,
      achievement_grenade_them,
      achievement_dude_throw_those_grenades,
      achievement_tnt_em,
      achievement_you_have_a_second_chance,
      achievement_reloooading,
      achievement_try_hitting_me_now,
      achievement_bomb_them,
      achievement_blow_em_up,
      achievement_feel_like_thor,
      achievement_you_dont_have_grenades_dude,
      achievement_dude_you_dont_have_tnt,
      achievement_a_secret_message,
      achievement_youve_discovered_a_secret_cheat_code_xd,
      achievement_buy_a_skin,
      achievement_upgrades_rocks,
      achievement_buy_em_all,
      achievement_first_multiplayer_match,
      achievement_got_a_elimination,
      achievement_5_elims_in_a_match,
      achievement_10_elims_in_a_match,
      achievement_15_elims_in_a_match,
      achievement_20_elims_in_a_match,
      achievement_25_elims_in_a_match,
      achievement_25_total_eliminations,
      achievement_50_total_eliminations,
      achievement_75_total_eliminations,
      achievement_100_total_eliminations,
      achievement_150_total_eliminations,
      achievement_200_total_eliminations,
      achievement_250_total_eliminations,
  };
};

}  // namespace swarmfire
