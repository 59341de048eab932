// Inside the SDL host only: SDL keys as Windows virtual keys and characters.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace sdl_host {

// The Windows virtual-key code of the key, 0 for keys Windows has no code for.
uint16_t VirtualKey(const SDL_Keysym& key);

// The character the key types on a US layout with the held modifiers
// (Shift, Caps Lock, Num Lock, Ctrl with a letter), 0 if none.
char TypedCharacter(const SDL_Keysym& key, uint16_t vk);

}  // namespace sdl_host
