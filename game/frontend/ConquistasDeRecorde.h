#pragma once
// The achievements a score or a kill total earns; the run end and the statistics panel both unlock
// them, so progress made offline reaches the platform on the next menu visit.
#include <cstdint>

namespace swarmfire::ConquistasDeRecorde {

/// The six score achievements, each for points above its threshold (500 000 to 20 000 000).
void Pontos(std::int64_t pontos);
/// Above 10 000 and above 1 000 000 eliminations.
void Kills(std::int64_t kills);

}  // namespace swarmfire::ConquistasDeRecorde
