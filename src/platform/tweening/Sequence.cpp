/*
 * Builds the timeline through the manager, with state.duration as its running end. At a duration
 * of 2, AppendInterval(0.5) followed by AppendCallback places the callback at 2.5. When Unstarted
 * gives no slot, the call changes nothing and still chains.
 */
#include "platform/tweening/Sequence.h"

#include <algorithm>

#include "platform/tweening/TweenManager.h"

namespace tweening {

Sequence& Sequence::Append(Tween tween) {
  if (_manager) _manager->Append(_id, _generation, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (detail::SequenceSlot* slot = _manager ? _manager->Unstarted(_id, _generation) : nullptr)
    slot->state.duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (detail::SequenceSlot* slot = _manager ? _manager->Unstarted(_id, _generation) : nullptr) {
    detail::SequenceEntry entry;
    entry.kind = detail::SequenceEntry::Kind::Callback;
    entry.start = slot->state.duration;
    entry.callback = std::move(callback);
    slot->entries.push_back(std::move(entry));
  }
  return *this;
}

}  // namespace tweening
