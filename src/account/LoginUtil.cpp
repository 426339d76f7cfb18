#include "account/LoginUtil.h"

#include "core/PlayerPrefsMgr.h"
#include "core/SDataManager.h"
#include "core/base/SystemState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace account {
namespace {

struct LoginUtilState {
  std::function<void()> restarter;
};

}  // namespace

void LoginUtil::SetRestarter(std::function<void()> restarter) {
  Master::SystemState::Of<LoginUtilState>().restarter = std::move(restarter);
}

void LoginUtil::ResetApp() {
  engine::Debug::Log(" ResetApp");
  Master::SDataManager::instance().SaveAllDataNow();
  Master::PlayerPrefsMgr::Save();
  if (auto& restarter = Master::SystemState::Of<LoginUtilState>().restarter) {
    restarter();
    return;
  }
  engine::Application::Restart();
}

}  // namespace account
