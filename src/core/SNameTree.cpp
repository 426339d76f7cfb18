/*
 * Wraps a UI object so that its children can be fetched by name, and its properties read or
 * written even after the object is gone. operator[] resolves a name once and caches the node it
 * makes; the typed getters and property methods forward to the object while it lives. Child nodes
 * belong to their parent node and are destroyed with it.
 */
#include "core/SNameTree.h"

#include <charconv>

#include "platform/engine/Debug.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GList.h"
#include "ui/tw.h"

namespace Master {
namespace {

// An object that no shared_ptr holds gives an empty pointer, so its node counts as having no
// owner.
std::weak_ptr<uitk::GObject> WeakOf(uitk::GObject* object) {
  return object != nullptr ? object->weak_from_this() : std::weak_ptr<uitk::GObject>();
}

// A whole decimal number and nothing else.
bool ParseIndex(std::string_view text, int& index) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  // Parsing stops at the first foreign character, so "12a" fails on the end check and an
  // overflowing number on ec. "-1" passes, which is why the caller tests the range.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void SNameTree::owner(uitk::GObject* value) {
  if (value == owner()) return;
  _owner = WeakOf(value);
  // Node pointers handed out earlier by operator[] are invalid after this.
  _children.clear();
}

SNameTree* SNameTree::operator[](std::string_view name) {
  // A cached node is returned without a new lookup, so a child added later under a name that was
  // missing is not found until the owner changes.
  if (auto found = _children.find(name); found != _children.end()) return found->second.get();
  uitk::GObject* self = owner();
  uitk::GComponent* component = self != nullptr ? self->asCom() : nullptr;
  if (component == nullptr) {
    // Also reached by chaining past a missing child: that child gives a node without owner, and
    // asking it for a name gives nullptr. Nothing is cached here, so a later call tries again.
    engine::Debug::LogError("GTreeNode: not a component:" + (self != nullptr ? self->name() : std::string("null")));
    return nullptr;
  }
  uitk::GObject* child = component->GetChild(name);
  int index = 0;
  // A child's name wins over a position. In a list of 5 with no child so named, "2" picks index 2,
  // while "5" is out of range and gives a node without owner.
  if (child == nullptr && component->asList() != nullptr && ParseIndex(name, index) && index >= 0 &&
      index < component->numChildren()) {
    child = component->GetChildAt(index);
  }
  auto node = std::make_unique<SNameTree>(child);
  return _children.emplace(std::string(name), std::move(node)).first->second.get();
}

// In this group nullptr can mean a lost owner; otherwise the result is what the object's own
// conversion returns.
uitk::GImage* SNameTree::asImage() const { return owner() ? owner()->asImage() : nullptr; }
uitk::GComponent* SNameTree::asCom() const { return owner() ? owner()->asCom() : nullptr; }
uitk::GButton* SNameTree::asButton() const { return owner() ? owner()->asButton() : nullptr; }
uitk::GLabel* SNameTree::asLabel() const { return owner() ? owner()->asLabel() : nullptr; }
uitk::GProgressBar* SNameTree::asProgress() const { return owner() ? owner()->asProgress() : nullptr; }
uitk::GSlider* SNameTree::asSlider() const { return owner() ? owner()->asSlider() : nullptr; }
uitk::GComboBox* SNameTree::asComboBox() const { return owner() ? owner()->asComboBox() : nullptr; }
uitk::GTextField* SNameTree::asTextField() const { return owner() ? owner()->asTextField() : nullptr; }
uitk::GRichTextField* SNameTree::asRichTextField() const { return owner() ? owner()->asRichTextField() : nullptr; }
uitk::GTextInput* SNameTree::asTextInput() const { return owner() ? owner()->asTextInput() : nullptr; }
uitk::GLoader* SNameTree::asLoader() const { return owner() ? owner()->asLoader() : nullptr; }
uitk::GLoader3D* SNameTree::asLoader3D() const { return owner() ? owner()->asLoader3D() : nullptr; }
uitk::GList* SNameTree::asList() const { return owner() ? owner()->asList() : nullptr; }
uitk::GGraph* SNameTree::asGraph() const { return owner() ? owner()->asGraph() : nullptr; }
uitk::GGroup* SNameTree::asGroup() const { return owner() ? owner()->asGroup() : nullptr; }
uitk::GMovieClip* SNameTree::asMovieClip() const { return owner() ? owner()->asMovieClip() : nullptr; }
uitk::GTree* SNameTree::asTree() const { return owner() ? owner()->asTree() : nullptr; }

uitk::GTreeNode* SNameTree::treeNode() const { return owner() ? owner()->treeNode() : nullptr; }
void SNameTree::treeNode(uitk::GTreeNode* value) {
  if (auto* o = owner()) o->treeNode(value);
}
std::string SNameTree::text() const { return owner() ? owner()->text() : std::string(); }
void SNameTree::text(std::string value) {
  if (auto* o = owner()) o->text(std::move(value));
}
std::string SNameTree::icon() const { return owner() ? owner()->icon() : std::string(); }
void SNameTree::icon(std::string value) {
  if (auto* o = owner()) o->icon(std::move(value));
}
// False can mean hidden or no owner at all.
bool SNameTree::visible() const { return owner() ? owner()->visible() : false; }
void SNameTree::visible(bool value) {
  if (auto* o = owner()) o->visible(value);
}
bool SNameTree::touchable() const { return owner() ? owner()->touchable() : false; }
void SNameTree::touchable(bool value) {
  if (auto* o = owner()) o->touchable(value);
}
bool SNameTree::grayed() const { return owner() ? owner()->grayed() : false; }
void SNameTree::grayed(bool value) {
  if (auto* o = owner()) o->grayed(value);
}

tweening::Tween SNameTree::RunTween(const TWActionPtr& action) {
  // The locked pointer keeps the object alive for the whole call, which the raw one from owner()
  // does not.
  auto object = _owner.lock();
  return object ? tw::RunTween(object.get(), action) : tweening::Tween{};
}

tweening::Tween SNameTree::RunTweenX(const TWActionPtr& action) {
  auto object = _owner.lock();
  return object ? tw::RunTweenX(object.get(), action) : tweening::Tween{};
}

void SNameTree::StopAllTween() {
  if (auto object = _owner.lock()) tw::StopAllTween(object.get());
}

}  // namespace Master
