/*
 * Creates toolkit objects from package items or child type names, and manages the creators bound
 * to item urls. The bindings live in the current stage, keyed by normalized url, so each stage has
 * its own set. Neither NewObject overload consults them: a caller that wants a binding honoured
 * asks GetPackageItemExtension first.
 */
#include "platform/uitk/UIObjectFactory.h"

#include "platform/uitk/GButton.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GGroup.h"
#include "platform/uitk/GImage.h"
#include "platform/uitk/GLabel.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GLoader3D.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/GProgressBar.h"
#include "platform/uitk/GRichTextField.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/GTree.h"
#include "platform/uitk/Stage.h"

namespace uitk {

void UIObjectFactory::SetPackageItemExtension(std::string_view url, ObjectCreator creator) {
  Stage* stage = Stage::Current();
  if (stage == nullptr) return;
  // Binding the same url again replaces the earlier creator.
  stage->extensions()[UIPackage::NormalizeURL(url)] = std::move(creator);
}

void UIObjectFactory::ClearPackageItemExtension(std::string_view url) {
  if (Stage* stage = Stage::Current()) {
    auto& map = stage->extensions();
    // Normalized as in SetPackageItemExtension, so the key matches; a url without a binding is
    // ignored.
    if (auto it = map.find(UIPackage::NormalizeURL(url)); it != map.end()) map.erase(it);
  }
}

ObjectCreator UIObjectFactory::GetPackageItemExtension(std::string_view url) {
  Stage* stage = Stage::Current();
  // Leaves before normalizing the url when nothing is bound. The caller must test the result for
  // emptiness before calling it.
  if (stage == nullptr || stage->extensions().empty()) return {};
  auto& map = stage->extensions();
  auto it = map.find(UIPackage::NormalizeURL(url));
  return it != map.end() ? it->second : ObjectCreator{};
}

// Picks the class by item type and, for components, by objectType. The comparison is
// case-sensitive, and an unmatched objectType still yields a plain GComponent.
GObjectPtr UIObjectFactory::NewObject(const PackageItem& item) {
  switch (item.type) {
    case PackageItemType::Image: return GObject::Create<GImage>();
    case PackageItemType::MovieClip: return GObject::Create<GMovieClip>();
    case PackageItemType::Component: {
      const std::string& t = item.objectType;
      if (t == "Button") return GObject::Create<GButton>();
      if (t == "Label") return GObject::Create<GLabel>();
      if (t == "ProgressBar") return GObject::Create<GProgressBar>();
      if (t == "Slider") return GObject::Create<GSlider>();
      if (t == "ComboBox") return GObject::Create<GComboBox>();
      if (t == "List") return GObject::Create<GList>();
      return GObject::Create<GComponent>();
    }
    // Sounds and misc items have no display object, so callers must expect null.
    case PackageItemType::Sound:
    case PackageItemType::Misc: return nullptr;
  }
  return nullptr;
}

// These names start in lower case, unlike the objectType values above: "progressBar" here,
// "ProgressBar" there. An unknown name gives nullptr, not a plain component.
GObjectPtr UIObjectFactory::NewObject(std::string_view t) {
  if (t == "graph") return GObject::Create<GGraph>();
  if (t == "image") return GObject::Create<GImage>();
  if (t == "loader") return GObject::Create<GLoader>();
  if (t == "loader3d") return GObject::Create<GLoader3D>();
  if (t == "text") return GObject::Create<GTextField>();
  if (t == "richtext") return GObject::Create<GRichTextField>();
  if (t == "input") return GObject::Create<GTextInput>();
  if (t == "component") return GObject::Create<GComponent>();
  if (t == "list") return GObject::Create<GList>();
  if (t == "tree") return GObject::Create<GTree>();
  if (t == "group") return GObject::Create<GGroup>();
  if (t == "movieclip") return GObject::Create<GMovieClip>();
  if (t == "button") return GObject::Create<GButton>();
  if (t == "label") return GObject::Create<GLabel>();
  if (t == "progressBar") return GObject::Create<GProgressBar>();
  if (t == "slider") return GObject::Create<GSlider>();
  if (t == "comboBox") return GObject::Create<GComboBox>();
  return nullptr;
}

}  // namespace uitk
