/*
 * Gives an SDL surface one owner, which frees it on going out of scope.
 */
#pragma once

#include <memory>

#include <SDL_surface.h>

namespace cricket::platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace cricket::platform
