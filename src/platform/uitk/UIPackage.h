// UI packages: one JSON description per package ("<Package>/<Package>.json") with images and
// sounds beside it, all read through a resource-load function the owner gives. The package
// registry lives in the current Stage; these statics reach it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uitk/GObject.h"
#include "platform/uitk/PackageItem.h"

namespace uitk {

enum class ResourceType : uint8_t { Description, Image, Sound, Misc };

// What a resource-load function returns: the file's bytes, or a ready object (an SDL_Surface*
// for images; anything for sounds and misc, handed to the sound player untouched).
// `toolkitOwns` says whether the toolkit may destroy the object when the package goes; an
// object the owner keeps (false) is never freed by the toolkit. Nothing found: both empty.
struct LoadedResource {
  std::vector<uint8_t> bytes;
  void* object = nullptr;
  bool toolkitOwns = true;
  // How to free `object` when the toolkit owns it (images default to SDL_FreeSurface).
  std::function<void(void*)> destroy;

  bool empty() const { return bytes.empty() && object == nullptr; }
};

// (file name as the package names it, e.g. "UserLogin/UserLogin.json", resource type).
using ResourceLoader = std::function<LoadedResource(std::string_view fileName, ResourceType type)>;
using ObjectCreator = std::function<GObjectPtr()>;

class UIPackage {
 public:
  UIPackage() = default;
  ~UIPackage();
  UIPackage(const UIPackage&) = delete;
  UIPackage& operator=(const UIPackage&) = delete;

  // Loads package `name` ("<name>/<name>.json", then its images and sounds) into the current
  // stage. An already loaded package is returned as is. Bad JSON or a missing description:
  // an error line and nullptr. A bad or missing image or sound: an error line, the item is
  // marked broken, the package loads.
  static UIPackage* AddPackage(std::string_view name, const ResourceLoader& loader);
  // A loader reading "<rootDir>/<fileName>" from disk (for tools and tests).
  static ResourceLoader DirectoryLoader(std::string rootDir);
  static UIPackage* GetByName(std::string_view name);
  static UIPackage* GetById(std::string_view id);
  static void RemovePackage(std::string_view nameOrId);
  static void RemoveAllPackages();
  static std::vector<UIPackage*> GetPackages();

  // Makes the item's object (components with all children); nullptr and an error line for a
  // missing package, a missing item or a broken image. `creator` makes a user class instead
  // of the item's own kind (the item's extension registered with UIObjectFactory otherwise).
  static GObjectPtr CreateObject(std::string_view pkgName, std::string_view resName, ObjectCreator creator = {});
  static GObjectPtr CreateObjectFromURL(std::string_view url, ObjectCreator creator = {});
  // "ui://Package/Item" or "ui://<packageId><itemId>"; nullptr when unknown.
  static PackageItem* GetItemByURL(std::string_view url);
  // The url of an item given by package and item name ("" when unknown).
  static std::string GetItemURL(std::string_view pkgName, std::string_view resName);
  static std::string NormalizeURL(std::string_view url);

  const std::string& name() const { return _name; }
  const std::string& id() const { return _id; }
  PackageItem* GetItem(std::string_view itemId) const;
  PackageItem* GetItemByName(std::string_view itemName) const;
  const std::vector<std::unique_ptr<PackageItem>>& items() const { return _items; }
  GObjectPtr CreateObject(std::string_view resName, ObjectCreator creator = {});
  GObjectPtr CreateObject(PackageItem* item, ObjectCreator creator = {});

  // Parses a description; used by AddPackage. nullptr (after an error line) on any fault.
  static std::unique_ptr<UIPackage> Parse(std::string_view name, std::string_view json, const ResourceLoader& loader);

 private:
  std::string _name;
  std::string _id;
  std::vector<std::unique_ptr<PackageItem>> _items;
  std::map<std::string, PackageItem*, std::less<>> _byId;
  std::map<std::string, PackageItem*, std::less<>> _byName;
  // Objects the loader handed over with toolkitOwns (freed with the package).
  std::vector<std::pair<void*, std::function<void(void*)>>> _ownedObjects;
};

}  // namespace uitk
