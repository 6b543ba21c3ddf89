#pragma once

namespace swarmfire {

/// The game-services facade's object (tag "google"). Scenes a launch can start in carry it; the
/// facade keeps the first one across scene changes and removes later copies.
void BuildServicesObject();

}  // namespace swarmfire
