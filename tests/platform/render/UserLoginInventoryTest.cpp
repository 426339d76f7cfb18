// Every component, child, controller, page and transition the account, shop and mail screens
// look up by name exists in the packages, with the kind the code treats it as.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/render/PackageFixture.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"

namespace {

using uitk::ObjectType;

// One expected lookup: a component of the UserLogin package, the child the screens ask it for, and
// that child's type. The kind is compared exactly, so a rich text field fails a row that expects a
// plain one.
struct Child {
  const char* component;
  const char* path;  // '.' walks into nested components
  ObjectType kind;
};

// The pages are compared as one whole vector in index order, so adding, removing, renaming or
// reordering a page fails the row. A component with several controllers takes one row for each, as
// MailItem does for "state" and "open".
struct ControllerPages {
  const char* component;
  const char* path;  // "" = the component itself
  const char* controller;
  std::vector<std::string> pages;
};

constexpr ObjectType kText = ObjectType::TextField;
constexpr ObjectType kRich = ObjectType::RichTextField;
constexpr ObjectType kInput = ObjectType::TextInput;
constexpr ObjectType kButton = ObjectType::Button;
// Matches a plain component only. A button also answers asCom(), but its type() is Button, so it
// needs kButton here.
constexpr ObjectType kCom = ObjectType::Component;
constexpr ObjectType kList = ObjectType::List;
constexpr ObjectType kLoader = ObjectType::Loader;
constexpr ObjectType kCombo = ObjectType::ComboBox;

// Rows for the same component share one instance, so their grouping is only for the reader. A
// nested path proves that its whole chain exists: "view.goods.goodsIcon" goes through view and
// goods before it reaches the loader. Only the last step has its kind checked, which is why "view"
// has a row of its own. Spellings differ between dialogs, for example phoneInput in one and
// PhoneInput in another.
const Child kChildren[] = {
    // Log-in.
    {"登录界面", "createBtn", kButton},
    {"登录界面", "forgotBtn", kButton},
    {"登录界面", "loginBtn", kButton},
    {"登录界面", "closeBtn", kButton},
    {"登录界面", "Email", kButton},
    {"登录界面", "Phone", kButton},
    {"登录界面", "phoneInput", kCom},
    {"登录界面", "phoneInput.input", kInput},
    {"登录界面", "phoneInput.tip", kText},
    {"登录界面", "phoneInput.region", kCombo},
    {"登录界面", "phoneErrorTips", kText},
    {"登录界面", "emailInput", kCom},
    {"登录界面", "emailInput.emailInput", kInput},
    {"登录界面", "emailErrorTips", kText},
    {"登录界面", "pwdInput", kCom},
    {"登录界面", "pwdInput.pwdInput", kInput},
    {"登录界面", "pwdInput.viewBtn", kButton},
    {"登录界面", "pwdErrorTips", kText},
    // Registration.
    {"注册界面", "PhoneErrorTips", kText},
    {"注册界面", "PhoneInput", kCom},
    {"注册界面", "PhoneInput.region", kCombo},
    {"注册界面", "PhoneInput.input", kInput},
    {"注册界面", "Email", kButton},
    {"注册界面", "Phone", kButton},
    {"注册界面", "closeBtn", kButton},
    {"注册界面", "signUpBtn", kButton},
    {"注册界面", "loginBtn", kButton},
    {"注册界面", "loginBtn.n41", kText},
    {"注册界面", "privateText", kRich},
    {"注册界面", "testBtn", kButton},
    {"注册界面", "emailInput.emailInput", kInput},
    {"注册界面", "emailErrorTips", kText},
    {"注册界面", "pwdInput.pwdInput", kInput},
    {"注册界面", "pwdInput.viewBtn", kButton},
    {"注册界面", "pwdErrorTips", kText},
    {"注册界面", "pwdConfirmInput.pwdConfirmInput", kInput},
    {"注册界面", "pwdConfirmInput.viewBtn", kButton},
    {"注册界面", "pwdConfirmErrorTips", kText},
    {"注册界面", "agreeBtn", kButton},
    // Other account dialogs.
    {"邮箱确认弹窗", "email", kText},
    {"邮箱确认弹窗", "confirm", kButton},
    {"邮箱确认弹窗", "modify", kButton},
    {"注册引导", "text", kRich},
    {"注册引导", "closeBtn", kButton},
    {"注册引导", "signUpBtn", kButton},
    {"找回密码界面", "closeBtn", kButton},
    {"找回密码界面", "confirmBtn", kButton},
    {"找回密码界面", "emailInput.emailInput", kInput},
    {"找回密码界面", "emailErrorTips", kText},
    {"重置密码界面", "closeBtn", kButton},
    {"重置密码界面", "confirmBtn", kButton},
    {"重置密码界面", "secureCodeInput.secureCodeInput", kInput},
    {"重置密码界面", "secureCodeErrorTips", kText},
    {"重置密码界面", "pwdInput.pwdInput", kInput},
    {"重置密码界面", "pwdErrorTips", kText},
    {"用户账号", "email", kText},
    {"用户账号", "closeButton", kButton},
    {"用户账号", "signIn", kButton},
    {"用户账号", "regist", kButton},
    {"用户账号", "logout", kButton},
    {"用户账号", "TAC", kButton},
    {"用户账号", "PP", kButton},
    {"用户账号", "CU", kButton},
    {"用户账号", "Cancelaccount", kButton},
    {"ErTips", "Cancel", kButton},
    {"ErTips", "closeButton", kButton},
    {"ErTips", "DELETE", kButton},
    {"无网络界面", "ok", kButton},
    {"无网络界面", "closeButton", kButton},
    {"拒绝登陆", "message", kRich},
    {"拒绝登陆", "closeButton", kButton},
    {"登出界面", "closeBtn", kButton},
    {"登出界面", "logoutBtn", kButton},
    {"登出界面", "text", kText},
    {"测试页", "closeBtn", kButton},
    // Toast and waiting tips.
    {"新通用提示", "title", kText},
    {"请求中提示", "tip", kText},
    {"NetLoading", "tip", kText},
    // Shop, payment, rewards, mail.
    {"商店页面", "itemList", kList},
    {"商店页面", "closeBtn", kButton},
    {"ShopItem", "count", kText},
    {"ShopItem", "btnBuy", kButton},
    {"paymentComponent", "view", kCom},
    {"paymentComponent", "closeBtn", kButton},
    {"paymentComponent", "view.goods.goodsIcon", kLoader},
    {"paymentComponent", "view.goods.goodsTxt", kText},
    {"paymentComponent", "view.price.priceIcon", kLoader},
    {"paymentComponent", "view.price.priceTxt", kText},
    {"paymentComponent", "view.list", kList},
    {"ChannelItem", "icon", kLoader},
    {"RewardView", "num", kText},
    {"RewardView", "icon", kLoader},
    {"RewardView", "com.Close", kButton},
    {"HistoryList", "list", kList},
    {"HistoryList", "Close", kButton},
    {"MailItem", "time", kText},
    {"MailDataView", "com.contentTxt", kText},
    {"MailDataView", "com.Close", kButton},
    {"MailDataView", "com.CloseBack", kButton},
    {"内购奖励", "icon", kLoader},
    {"内购奖励", "reward1", kText},
    {"内购奖励", "reward2", kText},
    {"内购奖励", "btnClaim", kButton},
};

// Order matters even between twins: the log-in dialog's Email tab has "on" at index 0, while its
// Phone tab has "off" there. Code that selects a page by index would therefore need opposite
// numbers for the two.
const ControllerPages kControllers[] = {
    {"登录界面", "", "type", {"email", "phone"}},
    {"登录界面", "Email", "type", {"on", "off"}},
    {"登录界面", "Phone", "type", {"off", "on"}},
    {"登录界面", "emailInput", "state", {"ok", "no"}},
    {"登录界面", "pwdInput", "state", {"ok", "no"}},
    {"注册界面", "", "type", {"email", "phone"}},
    {"注册界面", "", "agree", {"yes", "no"}},
    {"注册界面", "agreeBtn", "switch", {"on", "off"}},
    {"注册界面", "emailInput", "state", {"ok", "no"}},
    {"注册界面", "pwdInput", "state", {"ok", "no"}},
    {"注册界面", "pwdConfirmInput", "state", {"ok", "no"}},
    {"找回密码界面", "emailInput", "state", {"ok", "no"}},
    {"重置密码界面", "secureCodeInput", "state", {"ok", "no"}},
    {"重置密码界面", "pwdInput", "state", {"ok", "no"}},
    {"用户账号", "", "state", {"登出", "登录注册"}},
    {"HistoryList", "", "type", {"loading", "empty", "list"}},
    {"MailItem", "", "state", {"read", "unread"}},
    {"MailItem", "", "open", {"closed", "open"}},
    {"内购奖励", "", "icon", {"hf", "gem"}},
};

const char* const kImages[] = {"内购商品_g_1", "shop_gem_1", "shop_coin_1", "shop_set_1",
                               "shop_gem_2",   "shop_gem_3", "shop_gem_4"};

class UserLoginInventoryTest : public bktest::PackageFixture {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests can rely on both packages
  // being loaded.
  void SetUp() override {
    ASSERT_NE(Load("UserLogin"), nullptr) << errors;
    ASSERT_NE(Load("SRedeemUI"), nullptr) << errors;
  }

  // Builds a component on its first request and hands out the same instance afterwards, so a
  // change made to it is seen by later calls in that test. The fixture keeps ownership; the raw
  // pointer must not outlive it. Returns null if creation fails, and the next call for that name
  // then tries again.
  uitk::GComponent* Make(const std::string& component) {
    // A reference into the map: operator[] adds an empty entry for a new name, and the assignment
    // below fills that entry in place.
    auto& made = _made[component];
    if (!made) made = uitk::UIPackage::CreateObject("UserLogin", component);
    return made ? made->asCom() : nullptr;
  }

  // Holds the components that Make returns as raw pointers. As a member of the derived class it is
  // destroyed before the base fixture's stage. gtest builds a new fixture for each test, so no
  // instance is carried from one test to the next.
  std::map<std::string, uitk::GObjectPtr> _made;
};

TEST_F(UserLoginInventoryTest, EveryNamedChildExistsWithItsKind) {
  for (const Child& c : kChildren) {
    uitk::GComponent* component = Make(c.component);
    // Missing things stop the test because the next line dereferences them; a wrong kind is only
    // an EXPECT, so one run can report several.
    ASSERT_NE(component, nullptr) << c.component << "\n" << errors;
    uitk::GObject* child = component->GetChildByPath(c.path);
    ASSERT_NE(child, nullptr) << c.component << " / " << c.path;
    EXPECT_EQ(child->type(), c.kind) << c.component << " / " << c.path;
  }
  // The log sink has been collecting since the fixture was constructed, so this also covers errors
  // logged while loading packages and building components. Lower levels are not collected.
  EXPECT_EQ(errors, "");
}

TEST_F(UserLoginInventoryTest, EveryControllerHasItsPagesInOrder) {
  for (const ControllerPages& c : kControllers) {
    uitk::GComponent* component = Make(c.component);
    ASSERT_NE(component, nullptr) << c.component;
    // An empty path has the terminating zero as its first character, which selects the component
    // itself.
    uitk::GObject* owner = *c.path ? component->GetChildByPath(c.path) : component;
    ASSERT_NE(owner, nullptr) << c.component << " / " << c.path;
    ASSERT_NE(owner->asCom(), nullptr) << c.component << " / " << c.path;
    uitk::Controller* controller = owner->asCom()->GetController(c.controller);
    ASSERT_NE(controller, nullptr) << c.component << " / " << c.path << " : " << c.controller;
    // Read by index from 0, so the position in the vector is the page index: HistoryList must give
    // loading, empty, list as 0, 1, 2.
    std::vector<std::string> pages;
    for (int i = 0; i < controller->pageCount(); ++i) pages.push_back(controller->GetPageName(i));
    EXPECT_EQ(pages, c.pages) << c.component << " / " << c.path << " : " << c.controller;
  }
}

// The form is newly built and no controller or text has been touched, so these are the states a
// screen starts from before its own code runs.
TEST_F(UserLoginInventoryTest, AgreeSwitchShakesAndErrorMarksStartHidden) {
  uitk::GComponent* form = Make("注册界面");
  ASSERT_NE(form, nullptr);
  EXPECT_NE(form->GetChild("agreeBtn")->asCom()->GetTransition("shake"), nullptr);
  for (const char* mark : {"PhoneErrorTips", "emailErrorTips", "pwdErrorTips", "pwdConfirmErrorTips"}) {
    EXPECT_FALSE(form->GetChild(mark)->visible()) << mark;
  }
  EXPECT_FALSE(form->GetChild("testBtn")->visible());
  EXPECT_FALSE(Make("登录界面")->GetChild("phoneErrorTips")->visible());
}

TEST_F(UserLoginInventoryTest, GoodsPicturesAndDefaultItemsResolve) {
  for (const char* image : kImages) {
    const std::string url = std::string("ui://UserLogin/") + image;
    const uitk::PackageItem* item = uitk::UIPackage::GetItemByURL(url);
    ASSERT_NE(item, nullptr) << url;
    // Being found by URL is not enough: an item can be registered and still be flagged as broken.
    EXPECT_FALSE(item->broken) << url;
  }
  // std::pair{...} deduces const char* for both halves whatever the literal's length, which gives
  // the three entries the one type that the braced list needs.
  for (const auto& [component, list] : {std::pair{"商店页面", "itemList"}, std::pair{"HistoryList", "list"},
                                        std::pair{"paymentComponent", "view.list"}}) {
    auto* made = Make(component)->GetChildByPath(list)->asList();
    ASSERT_NE(made, nullptr) << component;
    // Checks that the URL the list uses for its default rows names a known item; no row is created
    // from it.
    EXPECT_NE(uitk::UIPackage::GetItemByURL(made->defaultItem()), nullptr) << component;
  }
}

}  // namespace
