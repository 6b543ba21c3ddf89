#pragma once
namespace engine {

/// Where text sits against its anchor point or box.
enum class TextAlign { Left, Center, Right };

}  // namespace engine
