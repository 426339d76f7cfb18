// The transient one-line notice: it rises from the middle of the screen on the top layer and
// fades out. Several notices stack: each one starts lower by 20 units per notice still counted,
// and a third one cuts the second short.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GLabel.h"

namespace Master {

class BigTips : public uitk::GLabel {
 public:
  // The scene-object (toolkit) name of every notice.
  static constexpr const char* kName = "新通用提示";

  BigTips();

  // Throws std::runtime_error("需要适配tips的路径") when the notice component does not exist.
  static void ShowTips(const std::string& msg);
  // The language text of the code's name in the server result codes, else that name.
  static void ShowTips(int32_t code);
  // Disposes every notice on the top layer; never throws.
  static void ClearBigTips();

  // Names of server result codes, installed by the account code; without one the name is the number.
  using ResultCodeNamer = std::function<std::string(int32_t)>;
  static void SetResultCodeNamer(ResultCodeNamer namer);

  // The notices on screen that still count for stacking, oldest first.
  static std::vector<BigTips*> counted();
  bool needToRemove() const { return _needToRemove; }

 private:
  void OnAddedToStage();
  // Takes the notice out of the stacking count, once.
  void CostCount();

  bool _hasShow = false;
  bool _needToRemove = false;
  bool _isCostCount = false;
};

}  // namespace Master
