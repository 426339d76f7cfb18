/*
 * Loads packages described in JSON, keeps them in the current stage's registry and turns their
 * items into display objects. AddPackage fetches the description through the caller's loader,
 * Parse builds the items with a name index and an id index, and the finished package moves into
 * the stage's map. Lookups by name, id or URL hand out PackageItem pointers that the package owns,
 * so these die when it is removed. Creation by name or URL ends in the CreateObject overload that
 * takes an item, which picks a creator and then names and constructs the object.
 */
#include "platform/uitk/UIPackage.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "platform/uitk/Log.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"

namespace uitk {

namespace {

std::string Prefix(std::string_view pkg) { return "package '" + std::string(pkg) + "': "; }

// Splits "ui://A/B" into A and B; false for anything else.
bool SplitURL(std::string_view url, std::string_view& pkg, std::string_view& item) {
  if (!url.starts_with("ui://")) return false;
  url.remove_prefix(5);
  const size_t slash = url.find('/');
  if (slash == std::string_view::npos) {
    pkg = url;
    item = {};
    return true;
  }
  pkg = url.substr(0, slash);
  item = url.substr(slash + 1);
  return true;
}

// `known` tells a real "misc" from an unknown word, since both return Misc.
PackageItemType ParseItemType(const std::string& t, bool& known) {
  known = true;
  if (t == "image") return PackageItemType::Image;
  if (t == "sound") return PackageItemType::Sound;
  if (t == "component") return PackageItemType::Component;
  if (t == "movieclip") return PackageItemType::MovieClip;
  if (t == "misc") return PackageItemType::Misc;
  known = false;
  return PackageItemType::Misc;
}

}  // namespace

UIPackage::~UIPackage() {
  // Items go before the owned objects, so no PackageItem still points at an object that has been
  // destroyed.
  _items.clear();
  for (auto& [object, destroy] : _ownedObjects) {
    if (destroy) destroy(object);
  }
}

UIPackage* UIPackage::AddPackage(std::string_view name, const ResourceLoader& loader) {
  Stage* stage = Stage::Current();
  if (stage == nullptr) {
    Log(LogLevel::Error, Prefix(name) + "no stage to load into");
    return nullptr;
  }
  // This test comes before the loader check, so asking again for a loaded package works even with
  // an empty loader and reads nothing.
  if (UIPackage* existing = GetByName(name)) return existing;
  if (!loader) {
    stage->Log(LogLevel::Error, Prefix(name) + "no resource loader given");
    return nullptr;
  }
  const std::string file = std::string(name) + "/" + std::string(name) + ".json";
  LoadedResource description = loader(file, ResourceType::Description);
  // Only bytes count for a description; a ready object is ignored, and an empty file is treated
  // like a missing one.
  if (description.bytes.empty()) {
    stage->Log(LogLevel::Error, Prefix(name) + "description " + file + " not found");
    return nullptr;
  }
  const std::string_view text(reinterpret_cast<const char*>(description.bytes.data()), description.bytes.size());
  std::unique_ptr<UIPackage> pkg = Parse(name, text, loader);
  if (!pkg) return nullptr;
  // Taken before the move below; the pointer stays good because the map takes over the same heap
  // object.
  UIPackage* result = pkg.get();
  stage->packages()[pkg->_name] = std::move(pkg);
  return result;
}

ResourceLoader UIPackage::DirectoryLoader(std::string rootDir) {
  // The root is captured by value so the loader can outlive this call. A file that cannot be
  // opened gives an empty result, which the callers report as not found.
  return [rootDir = std::move(rootDir)](std::string_view fileName, ResourceType) {
    LoadedResource out;
    std::ifstream in(rootDir + "/" + std::string(fileName), std::ios::binary);
    if (in) out.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return out;
  };
}

std::unique_ptr<UIPackage> UIPackage::Parse(std::string_view name, std::string_view text,
                                            const ResourceLoader& loader) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    Log(LogLevel::Error,
        Prefix(name) + std::string(name) + "/" + std::string(name) + ".json is not valid JSON: " + e.what());
    return nullptr;
  }
  if (!root.is_object() || !root.contains("items") || !root["items"].is_array()) {
    Log(LogLevel::Error, Prefix(name) + "description has no \"items\" array");
    return nullptr;
  }
  auto pkg = std::make_unique<UIPackage>();
  pkg->_name = std::string(name);
  // A package without an id answers to its folder name in GetById as well.
  pkg->_id = root.value("id", pkg->_name);
  // A differing name only warns: the folder name is the registry key and the prefix of the file
  // names asked from the loader.
  if (root.contains("name") && root["name"] != pkg->_name) {
    Log(LogLevel::Warning,
        Prefix(name) + "its description calls it " + root["name"].dump() + "; the folder name is used");
  }
  for (const nlohmann::json& entry : root["items"]) {
    if (!entry.is_object()) {
      Log(LogLevel::Error, Prefix(name) + "an item is not an object; skipped");
      continue;
    }
    auto item = std::make_unique<PackageItem>();
    // A plain back pointer; it holds because the package stays at one heap address while its
    // unique_ptr is passed on.
    item->owner = pkg.get();
    item->name = entry.value("name", "");
    // Name and id stand in for each other: {"name":"bg"} gets the id "bg", and {"id":"x1"} gets
    // the name "x1". Only an entry lacking both is dropped.
    item->id = entry.value("id", item->name);
    if (item->name.empty()) item->name = item->id;
    if (item->name.empty()) {
      Log(LogLevel::Error, Prefix(name) + "an item has neither name nor id; skipped");
      continue;
    }
    bool known = false;
    const std::string typeName = entry.value("type", "");
    item->type = ParseItemType(typeName, known);
    if (!known) {
      Log(LogLevel::Error, Prefix(name) + "item '" + item->name + "' has unknown type '" + typeName + "'; skipped");
      continue;
    }
    item->file = entry.value("file", "");
    item->width = entry.value("width", 0.0f);
    item->height = entry.value("height", 0.0f);
    const std::string where = "'" + item->name + "' (" + std::string(name) + "/" + item->file + ")";
    switch (item->type) {
      case PackageItemType::Image: {
        if (auto s9 = entry.find("scale9"); s9 != entry.end() && s9->is_array() && s9->size() == 4) {
          item->scale9 = true;
          for (int k = 0; k < 4; ++k) item->scale9Grid[k] = (*s9)[k].get<float>();
        }
        LoadedResource res =
            loader ? loader(std::string(name) + "/" + item->file, ResourceType::Image) : LoadedResource{};
        // A ready surface wins if the loader gives both an object and bytes.
        if (res.object != nullptr) {
          item->texture = std::make_shared<Texture>(static_cast<SDL_Surface*>(res.object), res.toolkitOwns,
                                                    std::string(name) + "/" + item->file);
        } else if (!res.bytes.empty()) {
          std::string error;
          item->texture =
              Texture::Decode(res.bytes.data(), res.bytes.size(), std::string(name) + "/" + item->file, &error);
          if (!item->texture) {
            Log(LogLevel::Error, Prefix(name) + "image " + where + " cannot be decoded: " + error);
            item->broken = true;
          }
        } else {
          Log(LogLevel::Error, Prefix(name) + "image " + where + " not found");
          item->broken = true;
        }
        // The real pixel size replaces the width and height from the description; a broken image
        // keeps the described size.
        if (item->texture) {
          item->width = static_cast<float>(item->texture->width());
          item->height = static_cast<float>(item->texture->height());
        }
        break;
      }
      case PackageItemType::Sound:
      case PackageItemType::Misc: {
        const ResourceType rt = item->type == PackageItemType::Sound ? ResourceType::Sound : ResourceType::Misc;
        // An item without a file name never reaches the loader; its empty result marks it broken
        // below.
        LoadedResource res =
            loader && !item->file.empty() ? loader(std::string(name) + "/" + item->file, rt) : LoadedResource{};
        if (res.empty()) {
          Log(LogLevel::Error, Prefix(name) + (rt == ResourceType::Sound ? "sound " : "file ") + where + " not found");
          item->broken = true;
        }
        // Moved only after the emptiness test above, which would otherwise see a bytes-only
        // resource as missing.
        item->bytes = std::move(res.bytes);
        item->object = res.object;
        // `toolkitOwns` is true by default, so without the null test a resource that came as bytes
        // would count as an owned object.
        item->toolkitOwnsObject = res.object != nullptr && res.toolkitOwns;
        // The package, not the item, records what must be freed. The object is therefore destroyed
        // with the package even if the item is dropped as a duplicate below.
        if (item->toolkitOwnsObject && res.destroy) pkg->_ownedObjects.emplace_back(res.object, res.destroy);
        break;
      }
      case PackageItemType::MovieClip:
        item->frames = entry.value("frames", std::vector<std::string>{});
        item->interval = entry.value("interval", 0.1f);
        item->swing = entry.value("swing", false);
        break;
      case PackageItemType::Component:
        item->objectType = entry.value("extension", "");
        // A copy of the entry, since `root` ends with this function while the description is
        // needed each time the component is built.
        item->description = entry;
        break;
    }
    PackageItem* raw = item.get();
    if (pkg->_byName.count(raw->name) != 0 || pkg->_byId.count(raw->id) != 0) {
      Log(LogLevel::Warning, Prefix(name) + "item '" + raw->name + "' is listed twice; the first one is kept");
      continue;
    }
    pkg->_items.push_back(std::move(item));
    pkg->_byName[raw->name] = raw;
    pkg->_byId[raw->id] = raw;
  }
  return pkg;
}

UIPackage* UIPackage::GetByName(std::string_view name) {
  Stage* stage = Stage::Current();
  if (stage == nullptr) return nullptr;
  auto it = stage->packages().find(name);
  return it != stage->packages().end() ? it->second.get() : nullptr;
}

UIPackage* UIPackage::GetById(std::string_view id) {
  Stage* stage = Stage::Current();
  if (stage == nullptr) return nullptr;
  for (auto& [n, pkg] : stage->packages()) {
    // A linear search; if two packages share an id, the first in registry order wins.
    if (pkg->_id == id) return pkg.get();
  }
  return nullptr;
}

void UIPackage::RemovePackage(std::string_view nameOrId) {
  Stage* stage = Stage::Current();
  if (stage == nullptr) return;
  // The name is tried before the id, so a package named "x" is removed ahead of another whose id
  // is "x".
  UIPackage* pkg = GetByName(nameOrId);
  if (pkg == nullptr) pkg = GetById(nameOrId);
  if (pkg == nullptr) {
    stage->Log(LogLevel::Warning, Prefix(nameOrId) + "cannot remove: not loaded");
    return;
  }
  auto it = stage->packages().find(pkg->_name);
  // Destroys the package with its items and owned objects; UIPackage and PackageItem pointers
  // obtained earlier must not be used afterwards.
  stage->packages().erase(it);
}

void UIPackage::RemoveAllPackages() {
  if (Stage* stage = Stage::Current()) stage->packages().clear();
}

std::vector<UIPackage*> UIPackage::GetPackages() {
  std::vector<UIPackage*> out;
  if (Stage* stage = Stage::Current()) {
    // The pointers are borrowed from the registry and last only as long as their packages stay
    // loaded.
    for (auto& [n, pkg] : stage->packages()) out.push_back(pkg.get());
  }
  return out;
}

PackageItem* UIPackage::GetItem(std::string_view itemId) const {
  auto it = _byId.find(itemId);
  return it != _byId.end() ? it->second : nullptr;
}

PackageItem* UIPackage::GetItemByName(std::string_view itemName) const {
  auto it = _byName.find(itemName);
  return it != _byName.end() ? it->second : nullptr;
}

PackageItem* UIPackage::GetItemByURL(std::string_view url) {
  std::string_view pkgPart, itemPart;
  if (!SplitURL(url, pkgPart, itemPart)) return nullptr;
  // Either part may be a name or an id, with the name tried first. If the package is found but the
  // item is not, no other package is searched.
  if (!itemPart.empty()) {
    UIPackage* pkg = GetByName(pkgPart);
    if (pkg == nullptr) pkg = GetById(pkgPart);
    if (pkg == nullptr) return nullptr;
    PackageItem* item = pkg->GetItemByName(itemPart);
    return item != nullptr ? item : pkg->GetItem(itemPart);
  }
  // "ui://<packageId><itemId>"
  for (UIPackage* pkg : GetPackages()) {
    // Nothing marks where the package id ends, so each id that is a proper prefix gets a try. For
    // "abcx1", package "ab" is asked for "cx1" and package "abc" for "x1"; a miss moves on to the
    // next package.
    if (pkgPart.size() > pkg->_id.size() && pkgPart.starts_with(pkg->_id)) {
      if (PackageItem* item = pkg->GetItem(pkgPart.substr(pkg->_id.size()))) return item;
    }
  }
  return nullptr;
}

std::string UIPackage::GetItemURL(std::string_view pkgName, std::string_view resName) {
  UIPackage* pkg = GetByName(pkgName);
  if (pkg == nullptr) return {};
  PackageItem* item = pkg->GetItemByName(resName);
  if (item == nullptr) item = pkg->GetItem(resName);
  return item != nullptr ? item->url() : std::string();
}

std::string UIPackage::NormalizeURL(std::string_view url) {
  if (PackageItem* item = GetItemByURL(url)) return item->url();
  return std::string(url);
}

GObjectPtr UIPackage::CreateObject(std::string_view pkgName, std::string_view resName, ObjectCreator creator) {
  UIPackage* pkg = GetByName(pkgName);
  if (pkg == nullptr) {
    Log(LogLevel::Error, Prefix(pkgName) + "not loaded; cannot create '" + std::string(resName) + "'");
    return nullptr;
  }
  return pkg->CreateObject(resName, std::move(creator));
}

GObjectPtr UIPackage::CreateObjectFromURL(std::string_view url, ObjectCreator creator) {
  PackageItem* item = GetItemByURL(url);
  if (item == nullptr) {
    Log(LogLevel::Error, "no item at " + std::string(url));
    return nullptr;
  }
  // Goes through the item's own package so that error lines carry the right name.
  return item->owner->CreateObject(item, std::move(creator));
}

GObjectPtr UIPackage::CreateObject(std::string_view resName, ObjectCreator creator) {
  PackageItem* item = GetItemByName(resName);
  if (item == nullptr) item = GetItem(resName);
  if (item == nullptr) {
    Log(LogLevel::Error, Prefix(_name) + "has no item '" + std::string(resName) + "'");
    return nullptr;
  }
  return CreateObject(item, std::move(creator));
}

GObjectPtr UIPackage::CreateObject(PackageItem* item, ObjectCreator creator) {
  // Silent, because the overloads taking a name or URL log a missing item themselves.
  if (item == nullptr) return nullptr;
  if (item->broken) {
    Log(LogLevel::Error, Prefix(_name) + "item '" + item->name + "' could not be loaded; nothing created");
    return nullptr;
  }
  // The caller's creator comes first, then the one registered for the item's URL, and the item's
  // own kind last.
  if (!creator) creator = UIObjectFactory::GetPackageItemExtension(item->url());
  GObjectPtr object = creator ? creator() : UIObjectFactory::NewObject(*item);
  if (!object) {
    Log(LogLevel::Error, Prefix(_name) + "item '" + item->name + "' is not an object that can be shown");
    return nullptr;
  }
  // A name already set by the creator is kept.
  if (object->name().empty()) object->name(item->name);
  object->ConstructFromResource(item);
  // Runs last, when the object has its name and ConstructFromResource has returned.
  object->OnConstruct();
  return object;
}

}  // namespace uitk
