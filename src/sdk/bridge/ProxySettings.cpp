#include "sdk/bridge/ProxySettings.h"

#include <stdexcept>

#include "platform/engine/Resources.h"

namespace sdk::bridge {

namespace {

using OrderedJson = nlohmann::ordered_json;

// A chain deeper than this is a cycle in the settings.
constexpr int kMaxExtends = 4;

OrderedJson LoadDocument(std::string_view path, int depth) {
  if (depth > kMaxExtends) throw std::runtime_error("settings extend too deep: " + std::string(path));
  auto text = engine::Resources::LoadText(path);
  if (!text) throw std::runtime_error("settings not found: " + std::string(path));
  OrderedJson doc = OrderedJson::parse(*text, nullptr, false);
  if (!doc.is_object()) throw std::runtime_error("settings are not a JSON object: " + std::string(path));
  auto base = doc.find("extends");
  if (base == doc.end()) return doc;
  OrderedJson merged = LoadDocument(base->get<std::string>(), depth + 1);
  doc.erase("extends");
  merged.merge_patch(doc);
  return merged;
}

std::string Text(const OrderedJson& doc, const char* key) {
  auto it = doc.find(key);
  return it == doc.end() || it->is_null() ? std::string() : it->get<std::string>();
}

std::string Document(const OrderedJson& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return {};
  if (!it->is_object()) throw std::runtime_error(std::string("settings document is not an object: ") + key);
  return it->dump();
}

}  // namespace

ProxySettings ProxySettings::Load(std::string_view path) {
  try {
    const OrderedJson doc = LoadDocument(path, 0);
    ProxySettings settings;
    if (auto it = doc.find("testConfig"); it != doc.end()) settings.testConfig = *it;
    if (auto it = doc.find("testJson"); it != doc.end()) settings.testJson = nlohmann::json(*it);
    if (!settings.testConfig.is_object() || !settings.testJson.is_object()) {
      throw std::runtime_error("testConfig and testJson must be objects");
    }
    settings.appName = Text(doc, "appName");
    settings.email = Text(doc, "email");
    settings.host = Text(doc, "host");
    settings.gaId = Text(doc, "gaId");
    settings.header = Document(doc, "header");
    settings.configJson = Document(doc, "configJson");
    return settings;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("bad settings " + std::string(path) + ": " + e.what());
  }
}

}  // namespace sdk::bridge
