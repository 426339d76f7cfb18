/*
 * Checks the order in which behaviours receive their hooks and when destruction, scene loads and
 * cloning take effect. Test behaviours append "label:hook" entries to a shared journal, and each
 * test steps the Runtime by hand and compares the journal or looks objects up by name. The order
 * the tests rely on within a frame is fixed steps, Start, Update, routines, LateUpdate, then due
 * destroys. Awake and OnEnable run inside the call that adds or activates a behaviour, which is
 * why many tests clear the journal after setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::MonoBehaviour;

using Journal = std::vector<std::string>;

// Writes "<label>:<hook>" for every hook it receives.
class Recorder : public MonoBehaviour {
 public:
  // The journal may be null, in which case Note writes nothing; the finder test uses that.
  Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    // The routine waits for the next frame before its first note, so "routine" shows up one frame
    // after Start.
    StartCoroutine(Tick());
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  engine::Routine Tick() {
    for (;;) {
      co_await engine::NextFrame{};
      Note("routine");
    }
  }
  void Note(const char* hook) {
    if (journal_) journal_->push_back(label_ + ":" + hook);
  }
  Journal* journal_;
  std::string label_;
};

// Members of a derived class are destroyed before those of its base, so without the reset the
// journal would already be gone when runtime_ sends its last OnDisable and OnDestroy.
class LifecycleTest : public EngineTest {
 protected:
  // The runtime goes first: its teardown still writes to the journal.
  ~LifecycleTest() override { runtime_.reset(); }
  Journal j;
};

TEST_F(LifecycleTest, HooksFollowTheFrameOrder) {
  const float fixed = engine::Time::fixedDeltaTime();
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>(&j, "a");
  // Both hooks have run by the time AddComponent returns; no frame has been stepped yet.
  EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));

  j.clear();
  runtime().Step(fixed);  // not started yet when the fixed step runs
  EXPECT_EQ(j, (Journal{"a:Start", "a:Update", "a:LateUpdate"}));

  j.clear();
  runtime().Step(fixed);
  // The routine begun in the previous frame's Start resumes between Update and LateUpdate.
  EXPECT_EQ(j, (Journal{"a:FixedUpdate", "a:Update", "a:routine", "a:LateUpdate"}));

  j.clear();
  engine::Destroy(go);
  runtime().Step(fixed);
  // Destroy only files a request: the object still gets its full last frame, and OnDisable and
  // OnDestroy follow LateUpdate.
  EXPECT_EQ(j, (Journal{"a:FixedUpdate", "a:Update", "a:routine", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, ActivationAndEnablingDriveEnableDisableAndDelayStart) {
  engine::Time::fixedDeltaTime(10.0f);  // keeps FixedUpdate out of the journal
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // The child is active itself, but its parent is not, and the whole chain must be active before
  // Awake runs.
  auto* r = child->AddComponent<Recorder>(&j, "c");
  EXPECT_TRUE(j.empty()) << "no Awake while the hierarchy is inactive";
  runtime().Step(0.01f);
  EXPECT_TRUE(j.empty());

  parent->SetActive(true);
  // Activating the parent sends the overdue Awake and OnEnable at once, without a Step.
  EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
  r->enabled(false);
  runtime().Step(0.01f);
  EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable", "c:OnDisable"})) << "disabled: no Start, no Update";

  j.clear();
  r->enabled(true);
  runtime().Step(0.01f);
  runtime().Step(0.01f);
  // Start was held back while the behaviour was disabled and comes in the first frame after
  // enabling; the routine it launches follows in the second.
  EXPECT_EQ(j, (Journal{"c:OnEnable", "c:Start", "c:Update", "c:LateUpdate", "c:Update", "c:routine", "c:LateUpdate"}));

  j.clear();
  // Switching off and on with no frame in between still sends both hooks. Start is not repeated,
  // so nothing launches the routine again and no "c:routine" entry appears.
  parent->SetActive(false);
  parent->SetActive(true);
  runtime().Step(0.01f);
  EXPECT_EQ(j, (Journal{"c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"}))
      << "deactivation stops routines; Start runs once only";
}

TEST_F(LifecycleTest, ApplicationEventsReachEnabledBehaviours) {
  GameObject::Create("on")->AddComponent<Recorder>(&j, "on");
  GameObject::Create("off")->AddComponent<Recorder>(&j, "off")->enabled(false);
  // Drops the setup entries, including the OnDisable of "off", so that just the application events
  // remain.
  j.clear();
  runtime().SetApplicationPaused(true);
  runtime().Quit();
  // A second Quit must not send OnApplicationQuit again.
  runtime().Quit();
  EXPECT_EQ(j, (Journal{"on:Pause", "on:Quit"}));
  EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : MonoBehaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("t")->AddComponent<Thrower>();
  // Created after the thrower, so its Update comes later in the same pass and shows that the pass
  // went on after the exception.
  GameObject::Create("r")->AddComponent<Recorder>(&j, "r");
  engine::LogCapture log;
  runtime().Step(0.01f);
  EXPECT_TRUE(log.Contains("Exception in Update: boom"));
  EXPECT_NE(std::find(j.begin(), j.end(), "r:Update"), j.end());
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHonoursScaledDelay) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  child->AddComponent<Recorder>(&j, "child");
  GameObject* later = GameObject::Create("later");

  engine::Destroy(parent);
  EXPECT_EQ(GameObject::Find("child"), child) << "still there until the frame ends";
  // The delay counts scaled time. At half scale the steps of 0.5, 1.0 and 0.5 s bring it to 0.25,
  // 0.75 and 1.0 s, and reaching the delay exactly is enough.
  engine::Destroy(later, 1.0f);
  engine::Time::timeScale(0.5f);
  runtime().Step(0.5f);
  // Destroying the parent takes the child along, with its hooks, although the child was not named
  // in any request.
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  EXPECT_EQ(j.back(), "child:OnDestroy");
  runtime().Step(1.0f);  // 0.75 s of scaled time
  EXPECT_EQ(GameObject::Find("later"), later);
  runtime().Step(0.5f);  // 1.0 s
  EXPECT_EQ(GameObject::Find("later"), nullptr);
}

// Notes Start, Update and the destroy hooks only; `onDestroy` runs inside OnDestroy.
class Mortal : public MonoBehaviour {
 public:
  Mortal(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  std::function<void()> onDestroy;
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    // Empty unless a test sets it. Called after the journal entry, so whatever it triggers is
    // noted later than this OnDestroy.
    if (onDestroy) onDestroy();
  }

 private:
  void Note(const char* hook) { journal_->push_back(label_ + ":" + hook); }
  Journal* journal_;
  std::string label_;
};

TEST_F(LifecycleTest, DestroysOfOneFrameRunInRequestOrderAndTheRestKeepCreationOrder) {
  engine::Time::fixedDeltaTime(10.0f);
  std::map<std::string, GameObject*> objects;
  std::map<std::string, Mortal*> mortals;
  for (const char* label : {"a", "b", "c", "d", "e", "f"}) {
    objects[label] = GameObject::Create(label);
    mortals[label] = objects[label]->AddComponent<Mortal>(&j, label);
  }
  // Gets the Start hooks out of the way; they are cleared with the journal, leaving just Update
  // and the destroy hooks to compare.
  runtime().Step(0.01f);
  j.clear();

  // Requested as d, b, e, against creation order, so the journal shows which of the two orders the
  // destroys follow.
  engine::Destroy(objects["d"]);
  engine::Destroy(objects["b"]);
  engine::Destroy(mortals["e"]);
  // Not due after the next step, with 0.01 s gone, but due after the one following it, at 0.02 s.
  engine::Destroy(objects["f"], 0.015f);
  runtime().Step(0.01f);
  // Objects about to go still receive this frame's Update. The destroy hooks then come in pairs,
  // one object finished before the next begins.
  EXPECT_EQ(j, (Journal{"a:Update", "b:Update", "c:Update", "d:Update", "e:Update", "f:Update", "d:OnDisable",
                        "d:OnDestroy", "b:OnDisable", "b:OnDestroy", "e:OnDisable", "e:OnDestroy"}));
  EXPECT_EQ(GameObject::Find("e"), objects["e"]) << "only its component went";

  j.clear();
  runtime().Step(0.01f);
  EXPECT_EQ(j, (Journal{"a:Update", "c:Update", "f:Update", "f:OnDisable", "f:OnDestroy"}));

  // Slots moved when the lists closed their gaps; later destroys must still find theirs.
  j.clear();
  GameObject* g = GameObject::Create("g");
  g->AddComponent<Mortal>(&j, "g");
  engine::Destroy(objects["c"]);
  runtime().Step(0.01f);
  runtime().Step(0.01f);
  // Starts run ahead of the whole Update pass, so g:Start precedes a:Update although g was created
  // last. In the second frame a and g keep their relative order with c gone.
  EXPECT_EQ(j, (Journal{"g:Start", "a:Update", "c:Update", "g:Update", "c:OnDisable", "c:OnDestroy", "a:Update",
                        "g:Update"}));
  EXPECT_EQ(GameObject::Find("a"), objects["a"]);
  EXPECT_EQ(GameObject::Find("e"), objects["e"]);
  EXPECT_EQ(GameObject::Find("g"), g);
  for (const char* gone : {"b", "c", "d", "f"}) EXPECT_EQ(GameObject::Find(gone), nullptr) << gone;
}

TEST_F(LifecycleTest, ADueDestroyIsNotPostponedByAFreedChildsLaterOne) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  child->AddComponent<Mortal>(&j, "child");
  GameObject::Create("other")->AddComponent<Mortal>(&j, "other");
  // Filed first on purpose: carrying out the parent's request frees the child while the child's
  // own request is still waiting, and the request for "other" must nevertheless be handled in the
  // same frame.
  engine::Destroy(child, 5.0f);
  engine::Destroy(parent);
  engine::Destroy(GameObject::Find("other"));
  runtime().Step(0.01f);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  EXPECT_EQ(GameObject::Find("other"), nullptr) << "due this frame, so gone this frame";
  j.clear();
  // Goes well past the child's 5 s. A request left behind would now refer to an object that has
  // already been freed.
  runtime().Step(6.0f);
  EXPECT_TRUE(j.empty()) << "the child's own request went with it";
}

TEST_F(LifecycleTest, ADestroyAskedForInOnDestroyJoinsTheSamePassWhenDue) {
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  GameObject* third = GameObject::Create("third");
  second->AddComponent<Mortal>(&j, "second");
  third->AddComponent<Mortal>(&j, "third");
  // The lambda captures locals by reference, which holds because "first" is destroyed by the
  // second Step, while they are still in scope.
  first->AddComponent<Mortal>(&j, "first")->onDestroy = [&] {
    // Filed while the destroy pass is running, and already due, so the pass must pick it up before
    // it ends; the delayed request below has to wait for its time.
    engine::Destroy(second);
    engine::Destroy(third, 1.0f);
  };
  runtime().Step(0.01f);
  engine::Destroy(first);
  runtime().Step(0.01f);
  EXPECT_EQ(GameObject::Find("second"), nullptr);
  EXPECT_EQ(GameObject::Find("third"), third);
  runtime().Step(1.0f);
  EXPECT_EQ(GameObject::Find("third"), nullptr);
}

// The object is created during Update, after the frame's Start pass, so its Start would come in
// the next frame. The destroy at the end of this frame has to cancel it, whether the object or
// just the behaviour was named.
TEST_F(LifecycleTest, ABehaviourDestroyedBeforeItsStartNeverStarts) {
  struct Spawner : MonoBehaviour {
    Journal* journal = nullptr;
    bool objectToo = false;
    bool done = false;
    void Update() override {
      // Spawns once: exchange returns the old flag and sets it, so the second Step adds no further
      // object.
      if (std::exchange(done, true)) return;
      GameObject* late = GameObject::Create("late");
      auto* mortal = late->AddComponent<Mortal>(journal, "late");
      if (objectToo) {
        engine::Destroy(late);
      } else {
        engine::Destroy(mortal);
      }
    }
  };
  for (const bool objectToo : {true, false}) {
    SCOPED_TRACE(objectToo ? "object destroyed" : "behaviour destroyed");
    j.clear();
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    // Set after AddComponent but before the first Step, which is soon enough because the fields
    // are first read in Update.
    spawner->journal = &j;
    spawner->objectToo = objectToo;
    runtime().Step(0.01f);
    runtime().Step(0.01f);
    EXPECT_EQ(j, (Journal{"late:OnDisable", "late:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("late") != nullptr, !objectToo);
    // Clears what this round left behind, so that Find("late") in the next round cannot see it.
    if (GameObject* late = GameObject::Find("late")) engine::Destroy(late);
    engine::Destroy(spawner->gameObject());
    runtime().Step(0.01f);
  }
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("go");
  auto* r = go->AddComponent<Recorder>(&j, "r");
  engine::LogCapture log;
  // A Transform is refused with a log entry, while the Recorder requested next is removed as
  // usual.
  engine::Destroy(go->transform());
  engine::Destroy(r);
  runtime().Step(0.01f);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("go"), go);
  EXPECT_NE(go->transform(), nullptr);
  EXPECT_TRUE(log.Contains("Transform cannot be destroyed"));
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesLoadScene) {
  engine::SceneManager::RegisterScene(0, "battle",
                                      [&] { GameObject::Create("battle-thing")->AddComponent<Recorder>(&j, "b"); });
  engine::SceneManager::RegisterScene(1, "base", [] { GameObject::Create("base-thing"); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("battle"));
  GameObject* keeper = GameObject::Create("keeper");
  GameObject* keptChild = GameObject::Create("kept-child");
  // Only the parent is marked below; the child has to survive the load through its place in the
  // hierarchy.
  keptChild->transform()->SetParent(keeper->transform());
  engine::DontDestroyOnLoad(keeper);

  // Called outside a frame and outside any hook, the load is complete on return: the old scene's
  // objects are gone and the new scene's callback has run.
  ASSERT_TRUE(engine::SceneManager::LoadScene(1));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "base");
  EXPECT_EQ(GameObject::Find("battle-thing"), nullptr);
  EXPECT_EQ(j.back(), "b:OnDestroy");
  EXPECT_EQ(GameObject::Find("keeper"), keeper);
  EXPECT_EQ(GameObject::Find("kept-child"), keptChild);
  EXPECT_NE(GameObject::Find("base-thing"), nullptr);

  engine::LogCapture log;
  EXPECT_FALSE(engine::SceneManager::LoadScene(9));
  EXPECT_EQ(engine::SceneManager::LoadSceneAsync("nowhere"), nullptr);
  // One error for the unknown index and one for the unknown name; neither call changes the scene.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "SceneManager"), 2u);
}

TEST_F(LifecycleTest, LoadSceneInsideAFrameHappensAtItsEnd) {
  struct Loader : MonoBehaviour {
    // Points to a local of the test, so the value outlives the Loader, which the load destroys.
    int* seen;
    explicit Loader(int* s) : seen(s) {}
    void Update() override {
      engine::SceneManager::LoadScene(1);
      *seen = engine::SceneManager::GetActiveScene().buildIndex;
    }
  };
  int sceneInUpdate = 0;
  engine::SceneManager::RegisterScene(1, "base", [] { GameObject::Create("base-thing"); });
  GameObject::Create("loader")->AddComponent<Loader>(&sceneInUpdate);
  runtime().Step(0.01f);
  // No scene was active before and the load was merely queued, so the index read right after
  // LoadScene is still -1.
  EXPECT_EQ(sceneInUpdate, -1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(GameObject::Find("loader"), nullptr);
  EXPECT_NE(GameObject::Find("base-thing"), nullptr);
}

// Outside a frame too: the hooks still iterate the behaviours the load would free.
TEST_F(LifecycleTest, LoadSceneFromAnApplicationHookWaitsForTheNextFrame) {
  struct PauseLoader : MonoBehaviour {
    void OnApplicationPause(bool) override { engine::SceneManager::LoadScene(1); }
  };
  engine::SceneManager::RegisterScene(1, "base", [] { GameObject::Create("base-thing"); });
  GameObject::Create("loader")->AddComponent<PauseLoader>();
  // Created after the loader, so they are visited after it has asked for the load; an immediate
  // load would free them in the middle of the pass.
  for (const char* label : {"a", "b", "c"}) GameObject::Create(label)->AddComponent<Recorder>(&j, label);
  j.clear();
  runtime().SetApplicationPaused(true);
  EXPECT_EQ(j, (Journal{"a:Pause", "b:Pause", "c:Pause"}));
  EXPECT_NE(GameObject::Find("loader"), nullptr);
  runtime().Step(0.01f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  EXPECT_NE(GameObject::Find("base-thing"), nullptr);
}

TEST_F(LifecycleTest, LoadSceneAsyncHoldsActivationAtNinetyPercent) {
  engine::SceneManager::RegisterScene(1, "base", [] { GameObject::Create("base-thing"); });
  engine::AsyncOperation* op = engine::SceneManager::LoadSceneAsync(1);
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation(false);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    runtime().Step(0.02f);
    progress.push_back(op->progress());
  }
  // Progress grows by 0.3 a frame and stops at 0.9 for as long as activation is withheld.
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("base-thing"), nullptr);

  struct Waiter : MonoBehaviour {
    engine::AsyncOperation* op = nullptr;
    int resumedAtFrame = 0;
    void Start() override { StartCoroutine(Wait()); }
    engine::Routine Wait() {
      co_await *op;
      resumedAtFrame = engine::Time::frameCount();
    }
  };
  // Must outlive the load, since a routine ends with its object and could not report when it
  // resumed.
  GameObject* keeper = GameObject::Create("keeper");
  engine::DontDestroyOnLoad(keeper);
  auto* waiter = keeper->AddComponent<Waiter>();
  // Start runs in the next Step, so op is set before the routine dereferences it.
  waiter->op = op;
  // Activation is still withheld here, so this frame does no more than start the routine and park
  // it on op.
  runtime().Step(0.02f);
  op->allowSceneActivation(true);
  runtime().Step(0.02f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "base");
  EXPECT_NE(GameObject::Find("base-thing"), nullptr);
  // The scene activates at the end of the frame, after the routines had their turn, so the waiter
  // resumes in the following frame.
  EXPECT_EQ(waiter->resumedAtFrame, 0);
  runtime().Step(0.02f);
  EXPECT_EQ(waiter->resumedAtFrame, engine::Time::frameCount());
}

// Holds one reference inside its hierarchy and one outside it.
class Linker : public MonoBehaviour {
 public:
  Linker* inside = nullptr;
  GameObject* outside = nullptr;
  engine::Transform* childTransform = nullptr;
  Linker* insideSeenInAwake = nullptr;
  int value = 0;

  void Awake() override { insideSeenInAwake = inside; }
  // Overriding this makes the behaviour cloneable. The copy starts out with the original's
  // pointers, which RemapReferences then redirects.
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  // Every pointer is passed on without asking which side it belongs to. Those into the cloned
  // hierarchy are switched to their clones, while `outside` comes back unchanged.
  void RemapReferences(const engine::ObjectRemap& remap) override {
    remap.Remap(inside);
    remap.Remap(outside);
    remap.Remap(childTransform);
  }
};

TEST_F(LifecycleTest, InstantiateClonesTheHierarchyAndRemapsInnerReferences) {
  GameObject* outside = GameObject::Create("outside");
  GameObject* root = GameObject::Create("enemy");
  GameObject* child = GameObject::Create("weapon");
  child->transform()->SetParent(root->transform());
  child->transform()->localPosition({1, 2, 3});
  child->tag("Weapon");
  auto* childLinker = child->AddComponent<Linker>();
  childLinker->value = 5;
  auto* rootLinker = root->AddComponent<Linker>();
  rootLinker->inside = childLinker;
  rootLinker->outside = outside;
  rootLinker->childTransform = child->transform();
  // Has no Clone override, so Instantiate leaves it out of the copy and logs that, rather than
  // failing.
  struct Plain : MonoBehaviour {};  // not cloneable
  root->AddComponent<Plain>();

  engine::LogCapture log;
  GameObject* holder = GameObject::Create("holder");
  GameObject* clone = engine::Instantiate(*root, holder->transform());
  ASSERT_NE(clone, nullptr);
  // Just the root's name gets the suffix; the child keeps "weapon".
  EXPECT_EQ(clone->name(), "enemy(Clone)");
  EXPECT_EQ(clone->transform()->parent(), holder->transform());
  ASSERT_EQ(clone->transform()->childCount(), 1);
  GameObject* clonedChild = clone->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(clonedChild->name(), "weapon");
  EXPECT_EQ(clonedChild->tag(), "Weapon");
  EXPECT_EQ(clonedChild->transform()->localPosition(), (engine::Vector3{1, 2, 3}));

  auto* clonedLinker = clone->GetComponent<Linker>();
  ASSERT_NE(clonedLinker, nullptr);
  EXPECT_EQ(clonedLinker->inside, clonedChild->GetComponent<Linker>());
  EXPECT_EQ(clonedLinker->inside->value, 5);
  // The original's Awake ran inside AddComponent, before `inside` was set, and so recorded null.
  // The value seen here must therefore come from the clone's own Awake.
  EXPECT_EQ(clonedLinker->insideSeenInAwake, clonedLinker->inside) << "Awake runs after remapping";
  EXPECT_EQ(clonedLinker->childTransform, clonedChild->transform());
  EXPECT_EQ(clonedLinker->outside, outside);
  EXPECT_EQ(clone->GetComponent<Plain>(), nullptr);
  EXPECT_TRUE(log.Contains("not cloneable"));
  EXPECT_EQ(rootLinker->inside, childLinker) << "the original is untouched";
  // Two because the search includes the object it starts from: one Linker on the root and one on
  // the child.
  EXPECT_EQ(clone->GetComponentsInChildren<Linker>().size(), 2u);
}

TEST_F(LifecycleTest, FindersSkipInactiveObjects) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  b->transform()->SetParent(a->transform());
  auto* r = b->AddComponent<Recorder>(nullptr, "b");
  EXPECT_EQ(engine::FindObjectOfType<Recorder>(), r);
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), r);
  // The search upwards also begins with the object itself, so b's own Transform is found before
  // its parent's.
  EXPECT_EQ(b->GetComponentInParent<engine::Transform>(), b->transform());
  EXPECT_EQ(a->transform()->Find("b"), b->transform());
  b->SetActive(false);
  EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
  // Passing true extends the search to inactive objects.
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(true), r);
}

}  // namespace
}  // namespace enginetest
