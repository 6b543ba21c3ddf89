/*
 * Builds the table that describes our achievements and leaderboards to the game-services layer.
 * Catalogo fills a new GameServicesCatalogue with id and title pairs for the achievements, then
 * with id, title, ranking order and number format for the leaderboards, and returns it by value.
 * The ids come from GPGSIds, so the strings the game reports with and the strings listed here have
 * one source.
 */
#include "game/frontend/ConsoleServicos.h"

#include "game/frontend/GPGSIds.h"

namespace swarmfire {

// Each call builds the whole catalogue again and hands the result to the caller; nothing is kept
// between calls. It reads only compile-time constants, so nothing has to be set up first.
engine::GameServicesCatalogue ConsoleServicos::Catalogo() {
  using engine::ScoreFormat;
  using engine::ScoreOrder;
  engine::GameServicesCatalogue catalogo;
  // Each entry is the id, then the title. The ids are string_view constants, and std::string
  // accepts a view only through an explicit conversion, hence the std::string(...) around each
  // one. The list holds the same 53 ids as GPGSIds::Conquistas in the same order, which makes the
  // two easy to compare when one changes. A title is display text and may differ from its id, as
  // "Got an elimination" does from achievement.got_a_elimination; rewording a title leaves the
  // unlock calls untouched.
  catalogo.achievements = {
      {std::string(GPGSIds::achievement_this_is_only_the_first_one), "This is only the first one"},
      {std::string(GPGSIds::achievement_half_a_million), "Half a million"},
      {std::string(GPGSIds::achievement_1_million), "1 million"},
      {std::string(GPGSIds::achievement_5_million), "5 million"},
      {std::string(GPGSIds::achievement_10_million), "10 million"},
      {std::string(GPGSIds::achievement_15_million), "15 million"},
      {std::string(GPGSIds::achievement_20_million), "20 million"},
      {std::string(GPGSIds::achievement_eliminated_10k), "Eliminated 10k"},
      {std::string(GPGSIds::achievement_no_more_diseases), "No more diseases"},
      {std::string(GPGSIds::achievement_played_extreme_mode), "Played extreme mode"},
      {std::string(GPGSIds::achievement_god_combo), "God combo"},
      {std::string(GPGSIds::achievement_its_over_9000), "It's over 9000"},
      {std::string(GPGSIds::achievement_eliminated_a_boss_virus), "Eliminated a boss virus"},
      {std::string(GPGSIds::achievement_eliminated_10_bosses), "Eliminated 10 bosses"},
      {std::string(GPGSIds::achievement_eliminated_100_bosses), "Eliminated 100 bosses"},
      {std::string(GPGSIds::achievement_5_waves), "5 waves"},
      {std::string(GPGSIds::achievement_10_waves), "10 waves"},
      {std::string(GPGSIds::achievement_15_waves), "15 waves"},
      {std::string(GPGSIds::achievement_25_waves), "25 waves"},
      {std::string(GPGSIds::achievement_true_protector), "True protector"},
      {std::string(GPGSIds::achievement_portal_god), "Portal god"},
      {std::string(GPGSIds::achievement_let_em_burn), "Let 'em burn"},
      {std::string(GPGSIds::achievement_spitting_fire), "Spitting fire"},
      {std::string(GPGSIds::achievement_grenade_them), "Grenade them"},
      {std::string(GPGSIds::achievement_dude_throw_those_grenades), "Dude, throw those grenades"},
      {std::string(GPGSIds::achievement_tnt_em), "TNT 'em"},
      {std::string(GPGSIds::achievement_you_have_a_second_chance), "You have a second chance"},
      {std::string(GPGSIds::achievement_reloooading), "Reloooading"},
      {std::string(GPGSIds::achievement_try_hitting_me_now), "Try hitting me now"},
      {std::string(GPGSIds::achievement_bomb_them), "Bomb them"},
      {std::string(GPGSIds::achievement_blow_em_up), "Blow 'em up"},
      {std::string(GPGSIds::achievement_feel_like_thor), "Feel like Thor"},
      {std::string(GPGSIds::achievement_you_dont_have_grenades_dude), "You don't have grenades, dude"},
      {std::string(GPGSIds::achievement_dude_you_dont_have_tnt), "Dude, you don't have TNT"},
      {std::string(GPGSIds::achievement_a_secret_message), "A secret message"},
      {std::string(GPGSIds::achievement_youve_discovered_a_secret_cheat_code_xd),
       "You've discovered a secret cheat code xD"},
      {std::string(GPGSIds::achievement_buy_a_skin), "Buy a skin"},
      {std::string(GPGSIds::achievement_upgrades_rocks), "Upgrades rocks"},
      {std::string(GPGSIds::achievement_buy_em_all), "Buy 'em all"},
      {std::string(GPGSIds::achievement_first_multiplayer_match), "First multiplayer match"},
      {std::string(GPGSIds::achievement_got_a_elimination), "Got an elimination"},
      {std::string(GPGSIds::achievement_5_elims_in_a_match), "5 elims in a match"},
      {std::string(GPGSIds::achievement_10_elims_in_a_match), "10 elims in a match"},
      {std::string(GPGSIds::achievement_15_elims_in_a_match), "15 elims in a match"},
      {std::string(GPGSIds::achievement_20_elims_in_a_match), "20 elims in a match"},
      {std::string(GPGSIds::achievement_25_elims_in_a_match), "25 elims in a match"},
      {std::string(GPGSIds::achievement_25_total_eliminations), "25 total eliminations"},
      {std::string(GPGSIds::achievement_50_total_eliminations), "50 total eliminations"},
      {std::string(GPGSIds::achievement_75_total_eliminations), "75 total eliminations"},
      {std::string(GPGSIds::achievement_100_total_eliminations), "100 total eliminations"},
      {std::string(GPGSIds::achievement_150_total_eliminations), "150 total eliminations"},
      {std::string(GPGSIds::achievement_200_total_eliminations), "200 total eliminations"},
      {std::string(GPGSIds::achievement_250_total_eliminations), "250 total eliminations"},
  };
  // The order decides which of two scores ranks first, and the format says what the number means.
  // The two time boards take milliseconds, so 12.5 s is 12500. They rank in opposite directions:
  // for the boss defeat time 12500 beats 20000, while for the multiplayer wave time 20000 beats
  // 12500. The other seven are plain counts where more is better. The entries follow the order of
  // GPGSIds::Leaderboards.
  catalogo.leaderboards = {
      {std::string(GPGSIds::leaderboard_virus_score_leaderboard), "Virus score", ScoreOrder::HigherIsBetter,
       ScoreFormat::Count},
      {std::string(GPGSIds::leaderboard_extreme_highscore), "Extreme highscore", ScoreOrder::HigherIsBetter,
       ScoreFormat::Count},
      {std::string(GPGSIds::leaderboard_combo_leaderboard), "Highest combo", ScoreOrder::HigherIsBetter,
       ScoreFormat::Count},
      {std::string(GPGSIds::leaderboard_most_eliminations_of_viruses), "Most eliminations of viruses",
       ScoreOrder::HigherIsBetter, ScoreFormat::Count},
      {std::string(GPGSIds::leaderboard_waves_leaderboard), "Waves", ScoreOrder::HigherIsBetter, ScoreFormat::Count},
      {std::string(GPGSIds::leaderboard_best_boss_defeat_time), "Best boss defeat time", ScoreOrder::LowerIsBetter,
       ScoreFormat::Milliseconds},
      {std::string(GPGSIds::leaderboard_boss_eliminations), "Boss eliminations", ScoreOrder::HigherIsBetter,
       ScoreFormat::Count},
      {std::string(GPGSIds::leaderboard_multiplayer_wave_time), "Multiplayer wave time", ScoreOrder::HigherIsBetter,
       ScoreFormat::Milliseconds},
      {std::string(GPGSIds::leaderboard_total_arena_multiplayer_kills), "Total arena multiplayer kills",
       ScoreOrder::HigherIsBetter, ScoreFormat::Count},
  };
  return catalogo;
}

}  // namespace swarmfire
