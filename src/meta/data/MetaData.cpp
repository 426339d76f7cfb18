/*
 * Turns the research and boost JSON texts into one MetaData, or into a message that names the
 * first bad field. Load fetches both texts and passes them to Parse, which runs the research
 * parser before the boost parser. The helpers throw BadField at the first fault and Parse converts
 * it into a result without data, so a half-filled table does not reach the caller.
 */
#include "meta/data/MetaData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

namespace meta {

namespace {

using nlohmann::json;

// A parse failure carrying the path of the offending field.
struct BadField {
  std::string message;
};

// The result refers into `object`, so the document must outlive it. `path` is used only to build
// the message.
const json& Member(const json& object, const std::string& name, const std::string& path) {
  if (!object.is_object()) throw BadField{path + ": not an object"};
  auto found = object.find(name);
  if (found == object.end()) throw BadField{path + "." + name + ": missing"};
  return *found;
}

// A `length` of 0 accepts an array of any size. `positive` refuses zero as well as negatives,
// while without it zero is allowed, as for a free level in a price table.
template <typename T>
std::vector<T> NumberArray(const json& object, const std::string& name, const std::string& path, size_t length,
                           bool positive) {
  const json& array = Member(object, name, path);
  const std::string where = path + "." + name;
  if (!array.is_array()) throw BadField{where + ": not an array"};
  if (length != 0 && array.size() != length) {
    throw BadField{where + ": " + std::to_string(array.size()) + " entries, want " + std::to_string(length)};
  }
  std::vector<T> values;
  for (size_t i = 0; i < array.size(); ++i) {
    const json& value = array[i];
    const std::string at = where + "[" + std::to_string(i) + "]";
    // Integer tables refuse 5.0 because JSON stores it as a float; float tables accept both 5 and
    // 5.0.
    if (std::is_integral_v<T> ? !value.is_number_integer() : !value.is_number()) throw BadField{at + ": not a number"};
    const T number = value.get<T>();
    if (positive ? !(number > 0) : number < 0) throw BadField{at + ": out of range"};
    values.push_back(number);
  }
  return values;
}

json ParseDocument(const std::string& text, const std::string& file) {
  // The `false` makes a syntax error come back as a discarded value instead of an exception, so
  // the message can name the file.
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) throw BadField{file + ": not JSON"};
  return document;
}

void ParseResearch(const std::string& text, MetaData& data) {
  const std::string file = "meta/research.json";
  const json document = ParseDocument(text, file);
  const json& rows = Member(document, "research", file);
  if (!rows.is_array() || rows.empty()) throw BadField{file + ".research: not a list of upgrades"};
  const size_t levels = MetaDataLoader::kLevels;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string path = file + ".research[" + std::to_string(i) + "]";
    ResearchData row;
    const json& id = Member(rows[i], "Id", path);
    if (!id.is_number_integer()) throw BadField{path + ".Id: not an integer"};
    row.Id = id.get<int32_t>();
    const json& bonus = Member(rows[i], "bonus", path);
    const auto& known = MetaDataLoader::Bonuses();
    // The string test must come first, because `get<std::string>` throws on another JSON type.
    if (!bonus.is_string() || std::find(known.begin(), known.end(), bonus.get<std::string>()) == known.end()) {
      throw BadField{path + ".bonus: not one of the bonus names"};
    }
    row.bonus = bonus.get<std::string>();
    row.TimeResearch = NumberArray<float>(rows[i], "TimeResearch", path, levels, true);
    row.Price = NumberArray<int32_t>(rows[i], "Price", path, levels, false);
    row.gemPrice = NumberArray<int32_t>(rows[i], "gemPrice", path, levels, false);
    // Compares with the rows already accepted, so the message points at the later of two equal
    // ids. A repeated bonus name is not refused.
    for (const ResearchData& other : data.research) {
      if (other.Id == row.Id) throw BadField{path + ".Id: " + std::to_string(row.Id) + " used twice"};
    }
    data.research.push_back(std::move(row));
  }
  data.catapultAttack = NumberArray<int32_t>(document, "catapultAttack", file, levels, false);
}

void ParseBoosts(const std::string& text, MetaData& data) {
  const std::string file = "meta/boosts.json";
  // The temporary document lives until the end of this statement, which is enough because
  // NumberArray copies the numbers out.
  data.generalSpellTimers = NumberArray<float>(ParseDocument(text, file), "generalSpellTimers", file, 2, true);
}

}  // namespace

// When several rows share a bonus, the first in file order wins. The pointer refers into
// `research`, so adding rows or destroying the table can invalidate it; an unknown name gives
// null.
const ResearchData* MetaData::FindResearch(const std::string& bonus) const {
  for (const ResearchData& row : research) {
    if (row.bonus == bonus) return &row;
  }
  return nullptr;
}

const std::vector<std::string>& MetaDataLoader::Bonuses() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<std::string> kBonuses{"EarnBuild",   "Rampage",   "IncomeMoney",
                                                 "BoostDamage", "TapDamage", "UpgradeCatapults"};
  return kBonuses;
}

MetaDataResult MetaDataLoader::Load() {
  std::optional<std::string> research = engine::Resources::LoadText("meta/research.json");
  if (!research) return {std::nullopt, "meta/research.json: missing"};
  std::optional<std::string> boosts = engine::Resources::LoadText("meta/boosts.json");
  if (!boosts) return {std::nullopt, "meta/boosts.json: missing"};
  return Parse(*research, *boosts);
}

MetaDataResult MetaDataLoader::Parse(const std::string& research, const std::string& boosts) {
  MetaData data;
  try {
    ParseResearch(research, data);
    ParseBoosts(boosts, data);
  } catch (const BadField& bad) {
    return {std::nullopt, bad.message};
  } catch (const nlohmann::json::exception& bad) {
    // Catches what the JSON library itself throws, which carries no field path, hence the general
    // prefix.
    return {std::nullopt, std::string("meta: ") + bad.what()};
  }
  return {std::move(data), {}};
}

}  // namespace meta
