// A decoded picture (an SDL surface) shared by package images, loaders and the drawing layer.
// `owned` says whether the toolkit frees the surface; a surface the owner lent stays its own.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace uitk {

class Texture {
 public:
  Texture(SDL_Surface* surface, bool owned, std::string source = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Decodes PNG (or any SDL2_image format) bytes; nullptr and `error` set on failure.
  static std::shared_ptr<Texture> Decode(const void* bytes, size_t size, std::string source, std::string* error);

  SDL_Surface* surface() const { return _surface; }
  int width() const;
  int height() const;
  bool owned() const { return _owned; }
  // Where it came from: "Package/file.png" or an address.
  const std::string& source() const { return _source; }

 private:
  SDL_Surface* _surface;
  bool _owned;
  std::string _source;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace uitk
