// Singly linked chain with head, tail and count, shared by the asset index's name and
// object links. Node supplies `Value`, a public value field as its first member, and `next`.
#pragma once

#include <memory>
#include <utility>

namespace Master {

template <class Node>
class AssetChain {
 public:
  AssetChain() = default;
  AssetChain(AssetChain&&) noexcept = default;
  AssetChain& operator=(AssetChain&&) noexcept = default;
  AssetChain(const AssetChain&) = delete;
  AssetChain& operator=(const AssetChain&) = delete;
  // Iterative, so a long chain cannot overflow the stack.
  ~AssetChain() {
    while (head) head = std::move(head->next);
  }

  void AddNode(typename Node::Value value) {
    auto node = std::make_unique<Node>(Node{std::move(value), nullptr});
    Node* raw = node.get();
    if (tail) {
      tail->next = std::move(node);
    } else {
      head = std::move(node);
    }
    tail = raw;
    ++count;
  }

  template <class Derived>
  Derived CloneAs() const {
    Derived copy;
    for (const Node* n = head.get(); n; n = n->next.get()) copy.AddNode(n->Get());
    return copy;
  }

  std::unique_ptr<Node> head;
  Node* tail = nullptr;
  int count = 0;
};

}  // namespace Master
