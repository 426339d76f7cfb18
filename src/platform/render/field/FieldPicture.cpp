/*
 * Draws a single frame of the field into an offscreen target and writes it out, turning exceptions
 * into the returned error text.
 */
#include "platform/render/field/FieldPicture.h"

#include <exception>
#include <memory>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"

namespace render {

std::optional<std::string> SaveFieldPicture(const std::filesystem::path& png, const FieldViewOptions& options,
                                            int width, int height) {
  try {
    Renderer renderer(std::make_unique<OffscreenTarget>(width, height));
    // Declared after the renderer so it is destroyed first, releasing its cached textures while
    // their SDL renderer still exists.
    FieldView view(options);
    renderer.Add(&view, kSceneLayer);
    renderer.DrawFrame();
    return static_cast<OffscreenTarget&>(renderer.target()).SavePng(png);
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

}  // namespace render
