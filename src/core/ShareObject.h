// The system state's name -> object map for handing objects between subsystems.
// Nothing in it is stored on disk.
#pragma once

#include <any>
#include <map>
#include <string>

namespace Master {

class ShareObject {
 public:
  static std::map<std::string, std::any>& objs();
  // Inserts or replaces.
  static void Add(const std::string& key, std::any value);
  // Empty when absent.
  static std::any Get(const std::string& key);
  static bool ContainsKey(const std::string& key);
  static bool Has(const std::string& key);
  static void Remove(const std::string& key);
  static void Clear();
};

}  // namespace Master
