// One saved option of SDataManager: dirty tracking with a save delay, plus the
// hooks the manager needs to store the object as JSON without knowing its type.
#pragma once

#include <any>
#include <string>
#include <typeindex>

namespace Master {

class ISDataOption {
 public:
  ISDataOption(std::string optionName, std::type_index type) : name(std::move(optionName)), dataType(type) {}
  virtual ~ISDataOption() = default;
  ISDataOption(const ISDataOption&) = delete;
  ISDataOption& operator=(const ISDataOption&) = delete;

  // The stored object; setting a value of another type throws std::bad_any_cast.
  virtual std::any storeObject() const = 0;
  virtual void storeObject(const std::any& value) = 0;

  // JSON text of the stored object.
  virtual std::string ToJson() const = 0;
  // Replaces the stored object from JSON text; throws on bad JSON or a type mismatch.
  virtual void FromJson(const std::string& text) = 0;
  // Replaces the stored object with a default-constructed one.
  virtual void ResetToDefault() = 0;

  // With saveOnUpdate the option is due at the next SDataManager::Update.
  void SetDirty(bool saveOnUpdate = false);
  void SaveNow();

  bool isDirty = false;
  float saveInterval = 10.0f;
  float savePassTime = 0.0f;
  std::string name;
  std::type_index dataType;
};

}  // namespace Master
