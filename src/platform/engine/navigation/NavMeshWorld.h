#pragma once
namespace engine {
class NavMeshWorld {
 public:
  void Update(float) {}
};
}  // namespace engine
