// Runtime fixture whose currency is chosen by the test: the stored country code decides.
#pragma once

#include <string>

#include "core/PlayerPrefsMgr.h"
#include "core/base/MoneyText.h"
#include "payments/Currency.h"
#include "support/RuntimeFixture.h"

namespace bktest {

class CurrencyFixture : public RuntimeFixture {
 protected:
  CurrencyFixture() { currency::Currency::InstallMoneyText(); }

  // As a first start whose network country is `code`.
  static void UseCountry(const std::string& code) {
    Master::PlayerPrefsMgr::DeleteKey(currency::Currency::COUNTRY_CODE_KEY);
    currency::Currency::GenCurrency(code);
  }

  static std::string StoredCode() { return Master::PlayerPrefsMgr::GetString(currency::Currency::COUNTRY_CODE_KEY); }
};

}  // namespace bktest
