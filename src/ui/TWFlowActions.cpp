// Callbacks, delays, remove-self and sequences.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/TWActions.h"
#include "ui/tw.h"

namespace Master {

TWCallback::TWCallback(float duration, std::function<void()> callback) : _callback(std::move(callback)) {
  _duration = duration;
}

tweening::Tween TWCallback::Run(const void* target) const {
  auto tween = Blank();
  tween.SetTarget(const_cast<void*>(target)).SetDelay(_delay);
  if (_callback) tween.OnComplete(_callback);
  return tween;
}

tweening::Tween TWCallback::ApplyTween(uitk::GObject* target) { return Run(target); }
tweening::Tween TWCallback::ApplyTween(ITweenBody* target) { return Run(target); }
tweening::Tween TWCallback::ApplyTween(engine::Transform* target) { return Run(target); }

TWSeqCallback::TWSeqCallback(float duration, std::function<void()> callback) : _callback(std::move(callback)) {
  _duration = duration;
}

void TWSeqCallback::ApplySequence(tweening::Sequence& seq, tweening::Tween /*tween*/) {
  if (_duration > 0) seq.AppendInterval(_duration);
  seq.AppendCallback(_callback ? _callback : [] {});
}

TWDelay::TWDelay(float duration) { _duration = duration; }

tweening::Tween TWDelay::Wait() const { return Blank(); }
tweening::Tween TWDelay::ApplyTween(uitk::GObject* /*target*/) { return Wait(); }
tweening::Tween TWDelay::ApplyTween(engine::Transform* /*target*/) { return Wait(); }

// Inside a sequence the wait is an interval; the blank tween made for it is not needed.
void TWDelay::ApplySequence(tweening::Sequence& seq, tweening::Tween tween) {
  tween.Kill();
  seq.AppendInterval(_duration);
}

TWRemoveSelf::TWRemoveSelf(float duration) { _duration = duration; }

tweening::Tween TWRemoveSelf::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  auto tween = Blank();
  tween.SetTarget(target).SetDelay(_delay).OnComplete([ref] {
    if (auto object = ref.lock()) object->Dispose();
  });
  return tween;
}

tweening::Tween TWRemoveSelf::ApplyTween(engine::Transform* target) {
  TransformRef ref(target);
  auto tween = Blank();
  tween.SetTarget(target).SetDelay(_delay).OnComplete([ref] {
    if (auto* transform = ref.get()) engine::Object::Destroy(transform->gameObject());
  });
  return tween;
}

tweening::Tween TWRemoveSelf::ApplyTween(ITweenBody* target) {
  auto tween = Blank();
  tween.SetTarget(target).SetDelay(_delay).OnComplete([target] {
    if (target && target->exists()) target->DestroyGameObject();
  });
  return tween;
}

TWSequence::TWSequence(std::vector<TWActionPtr> actionList) : _actionList(std::move(actionList)) {}

template <class Target>
tweening::Tween TWSequence::Build(Target* target) {
  tweening::Sequence seq = tw::Manager().CreateSequence();
  for (const TWActionPtr& action : _actionList) {
    if (!action) continue;
    action->ApplySequence(seq, action->ApplyTween(target));
  }
  seq.SetDelay(_delay).SetLoops(_loop).SetTarget(target);
  return seq;
}

tweening::Tween TWSequence::ApplyTween(uitk::GObject* target) { return Build(target); }
tweening::Tween TWSequence::ApplyTween(engine::Transform* target) { return Build(target); }

}  // namespace Master
