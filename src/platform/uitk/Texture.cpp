/*
 * Wraps an SDL surface as a picture that reports its size and, if it owns the surface, frees it on
 * destruction. Decode builds an owning texture from encoded bytes in memory.
 */
#include "platform/uitk/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace uitk {

Texture::Texture(SDL_Surface* surface, bool owned, std::string source)
    : _surface(surface), _owned(owned), _source(std::move(source)) {}

Texture::~Texture() {
  if (_owned && _surface != nullptr) SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::Decode(const void* bytes, size_t size, std::string source, std::string* error) {
  if (bytes == nullptr || size == 0) {
    if (error != nullptr) *error = "no bytes";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  // The 1 tells SDL_image to close rw itself, on failure too, so it must not be closed again here.
  SDL_Surface* surface = rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr;
  if (surface == nullptr) {
    if (error != nullptr) *error = IMG_GetError();
    return nullptr;
  }
  return std::make_shared<Texture>(surface, true, std::move(source));
}

int Texture::width() const { return _surface != nullptr ? _surface->w : 0; }
int Texture::height() const { return _surface != nullptr ? _surface->h : 0; }

}  // namespace uitk
