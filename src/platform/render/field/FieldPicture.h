// One picture of the current Runtime's field, drawn offscreen and saved as PNG: for the
// headless run's screenshots. Nothing is made until it is called.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/field/FieldView.h"

namespace render {

// Nothing on success, else why it failed.
std::optional<std::string> SaveFieldPicture(const std::filesystem::path& png, const FieldViewOptions& options = {},
                                            int width = 1080, int height = 1920);

}  // namespace render
