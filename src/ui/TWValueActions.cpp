// Counting numbers, number texts and template values.
#include <string>

#include "core/Util.h"
#include "core/base/MoneyText.h"
#include "platform/uitk/GTextField.h"
#include "ui/TWActions.h"
#include "ui/tw.h"

namespace Master {

TWNumberFromTo::TWNumberFromTo(float duration, float fromV, float toV, std::function<void(float)> stepCallback)
    : _fromV(fromV), _toV(toV), _stepCallback(std::move(stepCallback)) {
  _duration = duration;
}

tweening::Tween TWNumberFromTo::Count(const void* target) {
  const float from = _fromV;
  auto step = _stepCallback;
  auto tween = tw::Manager().ToFloat([from] { return from; },
                                     [step](float v) {
                                       if (step) step(v);
                                     },
                                     _toV, _duration);
  return Configure(tween, target);
}

tweening::Tween TWNumberFromTo::ApplyTween(uitk::GObject* target) { return Count(target); }
tweening::Tween TWNumberFromTo::ApplyTween(engine::Transform* target) { return Count(target); }

TWTextIntFromTo::TWTextIntFromTo(float duration, int64_t fromV, int64_t toV, NumberMode numberMode, std::string prefix,
                                 std::string suffix)
    : _fromV(fromV), _toV(toV), _prefix(std::move(prefix)), _suffix(std::move(suffix)), _numberMode(numberMode) {
  _duration = duration;
}

std::string TWTextIntFromTo::Format(int64_t value) const {
  std::string text;
  switch (_numberMode) {
    case NumberMode::Normal: text = std::to_string(value); break;
    case NumberMode::KMBT: text = Util::ToKMBTUnitString(value); break;
    case NumberMode::Currency: text = MoneyText::Format(static_cast<double>(value) / 10000.0, false); break;
    case NumberMode::Thousand: text = Util::ToThousandsString(value); break;
    case NumberMode::ThousandAtom: text = Util::ToThousandAtomString(value, 3); break;
  }
  if (!text.empty()) text = _prefix + text + _suffix;
  return text;
}

tweening::Tween TWTextIntFromTo::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  const int64_t from = _fromV;
  auto self = std::static_pointer_cast<const TWTextIntFromTo>(shared_from_this());
  auto tween = tw::Manager().ToInt64([from] { return from; },
                                     [ref, self](int64_t v) {
                                       if (auto object = ref.lock()) object->text(self->Format(v));
                                     },
                                     _toV, _duration);
  return Configure(tween, target);
}

tweening::Tween TWTextIntFromTo::ApplyTween(engine::Transform* /*target*/) { return {}; }

TWTextTemplateValueFromTo::TWTextTemplateValueFromTo(float duration, int64_t fromV, int64_t toV, std::string key)
    : _fromV(fromV), _toV(toV), _key(std::move(key)) {
  _duration = duration;
}

tweening::Tween TWTextTemplateValueFromTo::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  const int64_t from = _fromV;
  const std::string key = _key;
  auto tween = tw::Manager().ToInt64([from] { return from; },
                                     [ref, key](int64_t v) {
                                       auto object = ref.lock();
                                       auto* field = object ? object->asTextField() : nullptr;
                                       if (!field) return;
                                       field->SetVar(key, std::to_string(v));
                                       field->FlushVars();
                                     },
                                     _toV, _duration);
  return Configure(tween, target);
}

tweening::Tween TWTextTemplateValueFromTo::ApplyTween(engine::Transform* /*target*/) { return {}; }

}  // namespace Master
