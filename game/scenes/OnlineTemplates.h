#pragma once
// The network-spawned templates of the match start, under their resource paths.
namespace swarmfire {

void RegisterOnlineTemplates();

}  // namespace swarmfire
