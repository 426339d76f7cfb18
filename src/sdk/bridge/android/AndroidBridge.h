// The bridge to the native service SDK through the engine's Android class
// bridge: each call invokes the native method the descriptor names for its
// shape; news comes back through the AndroidCall receiver. No start-up path installs it.
#pragma once

#include <memory>
#include <vector>

#include "sdk/bridge/ActionListBridge.h"
#include "sdk/bridge/CallShape.h"
#include "sdk/bridge/android/AndroidCall.h"
#include "sdk/bridge/android/NativeObject.h"

namespace sdk::bridge {

class AndroidBridge final : public ActionListBridge {
 public:
  // Throws std::runtime_error when the descriptor or the native bridge object is missing.
  static std::unique_ptr<AndroidBridge> Create();

  void On(const std::string& key, int32_t intValue, const std::string& strValue) override;
  void Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) override;
  bool Is(const std::string& key, int32_t intValue, const std::string& strValue) override;
  bool Jump(const std::string& key, const std::string& strValue, int32_t intValue) override;
  void Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
           const std::any& anyObject) override;
  int32_t GetInt(const std::string& key, int32_t intValue, const std::string& strValue) override;
  std::string GetString(const std::string& key, int32_t intValue, const std::string& strValue) override;
  int64_t GetLong(const std::string& key, int32_t intValue, const std::string& strValue) override;
  float GetFloat(const std::string& key, int32_t intValue, const std::string& strValue) override;
  double GetDouble(const std::string& key, int32_t intValue, const std::string& strValue) override;
  std::any GetObject(const std::string& key, int32_t intValue, const std::string& strValue) override;

 protected:
  // Handlers live in the receiver, where the native side's calls find them.
  ActionLists& actionLists() override { return call->actions(); }

 private:
  AndroidBridge(std::shared_ptr<NativeObject> bridgeObject, std::shared_ptr<AndroidCall> receiver)
      : _androidJavaObject(std::move(bridgeObject)), call(std::move(receiver)) {}
  std::any Invoke(CallShape shape, const std::vector<std::any>& args);

  std::shared_ptr<NativeObject> _androidJavaObject;
  std::shared_ptr<AndroidCall> call;
};

}  // namespace sdk::bridge
