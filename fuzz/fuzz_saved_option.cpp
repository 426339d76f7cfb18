// A saved option's stored value: any text loads as a value or, when unreadable, as the
// default with the text kept aside; whatever loads saves back and loads the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzRuntime.h"
#include "core/PlayerPrefsMgr.h"
#include "core/SDataManager.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/PlayerPrefs.h"

namespace fuzzgame {

// No integer members: nlohmann's from_json casts a stored fraction such as 1e300 to an
// integer member unchecked, which is undefined; that stays open until options check it.
struct Record {
  double level = 1;
  double rate = 0.5;
  bool music = true;
  std::string hero = "knight";
  std::vector<std::string> slots;
  std::map<std::string, std::string> flags;
  friend bool operator==(const Record&, const Record&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, level, rate, music, hero, slots, flags)

}  // namespace fuzzgame

using Master::PlayerPrefsMgr;
using Master::SDataManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bkfuzz::FuzzRuntime::Get();
  SDataManager& manager = SDataManager::instance();
  static Master::SDataOption<fuzzgame::Record>* const option = manager.AddOption<fuzzgame::Record>("fz");
  const std::string corruptKey = std::string("fz") + SDataManager::CorruptSuffix;
  const std::string text(reinterpret_cast<const char*>(data), size);

  // As stored and as the JSON inside the Base64, so the fuzzer need not learn Base64 first.
  for (const std::string& stored : {text, crypto::Base64::Encode(text)}) {
    engine::PlayerPrefs::DeleteKey(corruptKey);  // without the flush of PlayerPrefsMgr::DeleteKey
    PlayerPrefsMgr::SetString("fz", stored);
    manager.LoadData(*option);
    if (PlayerPrefsMgr::HasKey(corruptKey)) {
      if (PlayerPrefsMgr::GetString(corruptKey) != stored || !(option->data == fuzzgame::Record{})) __builtin_trap();
      continue;
    }
    const fuzzgame::Record loaded = option->data;
    manager.SaveData(*option);
    manager.LoadData(*option);
    if (!(option->data == loaded) || PlayerPrefsMgr::HasKey(corruptKey)) __builtin_trap();
  }
  return 0;
}
