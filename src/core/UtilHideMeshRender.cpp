// Util: switching a tagged object's mesh renderer off.
#include "core/Util.h"
#include "platform/engine/Debug.h"
#include "platform/engine/rendering/Renderer.h"

namespace Master {

void Util::HideMeshRenderByTag(const std::string& tag) {
  if (engine::MeshRenderer* renderer = engine::MeshRenderer::FindWithTag(tag)) {
    renderer->enabled(false);
    return;
  }
  engine::Debug::Log("HideMeshRenderByTag, not found tag:" + tag);
}

}  // namespace Master
