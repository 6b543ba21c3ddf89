#pragma once

#include <string_view>

namespace engine::net {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// True when the text holds an ASCII control character (below 0x20, or 0x7F).
bool HasControlCharacter(std::string_view text);

}  // namespace engine::net
