// The eleven handler lists of a bridge, one per delegate kind, in registration
// order with duplicates allowed; Remove drops the first equal entry.
#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "sdk/SdkAction.h"

namespace sdk::bridge {

class ActionLists {
 public:
  template <class D>
  void Add(const D& handler) {
    List<D>().push_back(handler);
  }
  template <class D>
  void Remove(const D& handler) {
    auto& list = List<D>();
    auto it = std::find(list.begin(), list.end(), handler);
    if (it != list.end()) list.erase(it);
  }
  template <class D>
  const std::vector<D>& Of() const {
    return std::get<std::vector<D>>(_lists);
  }

 private:
  template <class D>
  std::vector<D>& List() {
    return std::get<std::vector<D>>(_lists);
  }

  std::tuple<std::vector<SdkAction::OnAction>, std::vector<SdkAction::DoAction>, std::vector<SdkAction::IsAction>,
             std::vector<SdkAction::JumpAction>, std::vector<SdkAction::SetAction>,
             std::vector<SdkAction::GetIntAction>, std::vector<SdkAction::GetStringAction>,
             std::vector<SdkAction::GetLongAction>, std::vector<SdkAction::GetFloatAction>,
             std::vector<SdkAction::GetDoubleAction>, std::vector<SdkAction::GetObjectAction>>
      _lists;
};

}  // namespace sdk::bridge
