// A bridge for tests: records every protocol call and answers from settable values.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/bridge/ActionListBridge.h"

namespace sdktest {

struct Call {
  std::string shape;
  std::string key;
  int32_t intValue = 0;
  bool boolValue = false;
  std::string strValue;
  bool operator==(const Call&) const = default;
};

class RecordingBridge final : public sdk::bridge::ActionListBridge {
 public:
  std::vector<Call> calls;
  bool isAnswer = false;
  bool jumpAnswer = false;
  std::map<std::string, std::string> strings;
  std::any objectAnswer;

  void On(const std::string& k, int32_t i, const std::string& s) override { calls.push_back({"On", k, i, false, s}); }
  void Do(const std::string& k, int32_t i, bool b, const std::string& s) override {
    calls.push_back({"Do", k, i, b, s});
  }
  bool Is(const std::string& k, int32_t i, const std::string& s) override {
    calls.push_back({"Is", k, i, false, s});
    return isAnswer;
  }
  bool Jump(const std::string& k, const std::string& s, int32_t i) override {
    calls.push_back({"Jump", k, i, false, s});
    return jumpAnswer;
  }
  void Set(const std::string& k, int32_t i, bool b, const std::string& s, const std::any&) override {
    calls.push_back({"Set", k, i, b, s});
  }
  int32_t GetInt(const std::string& k, int32_t i, const std::string& s) override {
    calls.push_back({"GetInt", k, i, false, s});
    return 7;
  }
  std::string GetString(const std::string& k, int32_t i, const std::string& s) override {
    calls.push_back({"GetString", k, i, false, s});
    auto it = strings.find(k);
    return it == strings.end() ? "" : it->second;
  }
  int64_t GetLong(const std::string& k, int32_t i, const std::string& s) override {
    calls.push_back({"GetLong", k, i, false, s});
    return 8;
  }
  float GetFloat(const std::string& k, int32_t i, const std::string& s) override {
    calls.push_back({"GetFloat", k, i, false, s});
    return 0.5f;
  }
  double GetDouble(const std::string& k, int32_t i, const std::string& s) override {
    calls.push_back({"GetDouble", k, i, false, s});
    return 1.25;
  }
  std::any GetObject(const std::string& k, int32_t i, const std::string& s) override {
    calls.push_back({"GetObject", k, i, false, s});
    return objectAnswer;
  }

  sdk::bridge::ActionLists lists;

 protected:
  sdk::bridge::ActionLists& actionLists() override { return lists; }
};

}  // namespace sdktest
