// The UI toolkit: one click through a tree of 1,000 objects (hit test, capture and bubble),
// and a relayout of 1,000 related objects after a screen resize.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"

namespace {

using uitk::GComponent;
using uitk::GGraph;
using uitk::GObject;

// root > 10 panels > 10 rows > 10 cells: 1,110 objects, every one touchable. Returns the first
// cell: the hit test walks from the top-most object down, so it reaches that one last.
GObject* BuildGrid(uitk::Stage& stage) {
  GObject* first = nullptr;
  for (int p = 0; p < 10; ++p) {
    auto panel = GObject::Create<GComponent>();
    panel->SetSize(1080, 192);
    panel->SetXY(0, static_cast<float>(p) * 192);
    stage.root()->AddChild(panel);
    for (int r = 0; r < 10; ++r) {
      auto row = GObject::Create<GComponent>();
      row->SetSize(1080, 19);
      row->SetXY(0, static_cast<float>(r) * 19);
      panel->AddChild(row);
      for (int c = 0; c < 10; ++c) {
        auto cell = GObject::Create<GGraph>();
        cell->DrawRect(100, 18, 0, {}, {});
        cell->SetXY(static_cast<float>(c) * 108, 0);
        row->AddChild(cell);
        if (first == nullptr) first = cell.get();
      }
    }
  }
  return first;
}

void BM_UI_Dispatch(benchmark::State& state) {
  uitk::Stage stage(1080, 1920);
  GObject* target = BuildGrid(stage);
  int64_t clicks = 0;
  target->onClick().Add([&clicks] { ++clicks; });
  target->parent()->onClick().Add([&clicks](uitk::EventContext&) { ++clicks; });
  stage.root()->onClick().AddCapture([&clicks](uitk::EventContext&) { ++clicks; });
  const uitk::Vector2 at = target->LocalToGlobal({50, 9});
  stage.Tap(at);  // warm-up: chain buffers and listener storage reach their size
  bench::AllocScope allocs;
  for (auto _ : state) {
    stage.Tap(at);
    benchmark::DoNotOptimize(clicks);
  }
  allocs.Report(state);
  if (clicks != 3 * (static_cast<int64_t>(state.iterations()) + 1)) state.SkipWithError("a click went missing");
}
BENCHMARK(BM_UI_Dispatch);

void BM_UI_Layout(benchmark::State& state) {
  uitk::Stage stage(1080, 1920);
  auto screen = GObject::Create<GComponent>();
  screen->SetSize(1080, 1920);
  screen->AddRelation(stage.root(), uitk::RelationType::Size);
  stage.root()->AddChild(screen);
  const uitk::RelationType kinds[] = {uitk::RelationType::Width, uitk::RelationType::Right_Right,
                                      uitk::RelationType::Center_Center, uitk::RelationType::Bottom_Bottom,
                                      uitk::RelationType::Size};
  const int64_t n = state.range(0);
  for (int64_t i = 0; i < n; ++i) {
    auto item = GObject::Create<GGraph>();
    item->DrawRect(100, 10, 0, {}, {});
    item->SetXY(static_cast<float>(i % 10) * 100, static_cast<float>(i / 10) * 19);
    screen->AddChild(item);
    item->AddRelation(screen.get(), kinds[i % 5]);
    if (i % 2 == 0) item->AddRelation(screen.get(), uitk::RelationType::Middle_Middle);
  }
  bool tall = false;
  bench::AllocScope allocs;
  for (auto _ : state) {
    tall = !tall;
    stage.SetScreenSize(1080, tall ? 2340 : 1920);
    benchmark::DoNotOptimize(screen->GetChildAt(0)->x());
  }
  allocs.Report(state);
  state.counters["objects"] = static_cast<double>(n);
}
BENCHMARK(BM_UI_Layout)->Arg(1000);

}  // namespace
