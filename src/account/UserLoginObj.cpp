/*
 * Keeps one log-in host alive and runs the start-up steps in the order Awake, Start, first Update.
 * The first object to wake claims the shared instance pointer, and the later steps act only for
 * the object that holds it.
 */
#include "account/UserLoginObj.h"

#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "core/SPlayer.h"
#include "core/assets/LoadManager.h"
#include "core/base/SystemState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace account {
namespace {

struct UserLoginObjState {
  UserLoginObj* instance = nullptr;
};

UserLoginObj*& Instance() { return Master::SystemState::Of<UserLoginObjState>().instance; }

}  // namespace

UserLoginObj* UserLoginObj::instance() { return Instance(); }

void UserLoginObj::Awake() {
  // A second host, for example from reloading its scene, destroys itself and skips the set-up.
  // Start and Update repeat the test in case they still run on it.
  if (Instance() && Instance() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance() = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  Master::SPlayer::instance().CheckInit();
  Master::LoadManager::AddWuiPackage("UserLogin");
  LoginUIManager::InstallAccountHooks();
}

void UserLoginObj::Start() {
  if (Instance() != this) return;
  Master::SPlayer::instance().OnEnterMainScene();
}

void UserLoginObj::Update() {
  if (_quietLoginDone || Instance() != this) return;
  // Set before the call, so the quiet log-in is tried once whatever its outcome.
  _quietLoginDone = true;
  LoginNetManager::Instance().QuiteLoginLastUser();
}

void UserLoginObj::OnDestroy() {
  // Only the holder clears the pointer; the end of a duplicate leaves the surviving host
  // registered.
  if (Master::SystemState::Has<UserLoginObjState>() && Instance() == this) Instance() = nullptr;
}

}  // namespace account
