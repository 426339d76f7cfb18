#include <gtest/gtest.h>

#include <set>
#include <string>

#include "payments/PayApp.h"
#include "payments/PayAppSort.h"

using currency::PayApp;
using currency::PayAppSort;

namespace {

TEST(PayAppTest, MapFindsEveryStaticInstanceByName) {
  const auto& map = PayApp::PayAppMap();
  EXPECT_EQ(map.size(), 51u);
  struct Case {
    const char* name;
    const PayApp* instance;
    int32_t inputType;
  };
  for (const Case& c :
       {Case{"DANA", &PayApp::DANA, PayApp::TEL},
        Case{"MobileCarriersBalance", &PayApp::MobileCarriersBalance, PayApp::TEL},
        Case{"PAGBANK", &PayApp::PAGBANK, PayApp::EMAIL}, Case{"gopay", &PayApp::gopay, PayApp::ACCOUNT},
        Case{"RakutenPay", &PayApp::RakutenPay, PayApp::ACCOUNT}, Case{"PIX", &PayApp::PIX, PayApp::PIX_ACCOUNT},
        Case{"Lazada", &PayApp::Lazada, PayApp::TEL_EMAIL}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PayApp::NameToPayApp(c.name), c.instance);
    EXPECT_EQ(c.instance->Name, c.name);
    EXPECT_EQ(c.instance->InputType, c.inputType);
  }
  for (const auto& [name, app] : map) EXPECT_EQ(name, app->Name);
}

TEST(PayAppTest, UnknownOrMiscasedNameIsNull) {
  EXPECT_EQ(PayApp::NameToPayApp("Venmo"), nullptr);
  EXPECT_EQ(PayApp::NameToPayApp("paypal"), nullptr);
  EXPECT_EQ(PayApp::NameToPayApp(""), nullptr);
}

TEST(PayAppTest, AddressesAndText) {
  EXPECT_EQ(PayApp::PayPal.logoUrl(), "ui://SRedeemUI/logo_PayPal");
  EXPECT_EQ(PayApp::PayPal.iconUrl(), "ui://SRedeemUI/icon_PayPal");
  EXPECT_EQ(PayApp::GetLogoUrl("X"), "ui://SRedeemUI/logo_X");
  EXPECT_EQ(PayApp::GetIconUrl("X"), "ui://SRedeemUI/icon_X");
  EXPECT_EQ(PayApp::PayPal.ToString(), "PayPal,3");
  EXPECT_EQ(PayApp("Card", PayApp::CARD_NUMBER).ToString(), "Card,4");
}

TEST(PayAppSortTest, ListsHoldTenDistinctKnownAppsInOrder) {
  struct Case {
    const char* list;
    const PayAppSort::List& apps;
    const char* first;
    const char* fifth;
    const char* last;
  };
  for (const Case& c : {Case{"A", PayAppSort::SortA, "PayPal", "Coinbase", "Sberbank"},
                        Case{"B", PayAppSort::SortB, "PromptPay", "AirPay", "Messenger"},
                        Case{"C", PayAppSort::SortC, "PayPal", "XLTunai", "Kredivo"},
                        Case{"D", PayAppSort::SortD, "Nubank", "LinePay", "CashApp"},
                        Case{"E", PayAppSort::SortE, "Sberbank", "PayPal", "LinePay"},
                        Case{"F", PayAppSort::SortF, "OVO", "gopay", "Alipay"},
                        Case{"G", PayAppSort::SortG, "GRABPAY", "PAYMAYA", "Shopeepay"},
                        Case{"H", PayAppSort::SortH, "PayPal", "Alipay", "ATMBCA"},
                        Case{"I", PayAppSort::SortI, "Nubank", "RecargaPay", "Tez"}}) {
    SCOPED_TRACE(c.list);
    std::set<const PayApp*> distinct(c.apps.begin(), c.apps.end());
    EXPECT_EQ(distinct.size(), 10u);
    for (const PayApp* app : c.apps) {
      ASSERT_NE(app, nullptr);
      EXPECT_EQ(PayApp::NameToPayApp(app->Name), app);
    }
    EXPECT_EQ(c.apps[0]->Name, c.first);
    EXPECT_EQ(c.apps[4]->Name, c.fifth);
    EXPECT_EQ(c.apps[9]->Name, c.last);
  }
}

}  // namespace
