// Joins the pay screens to the web payment client: the channel dialog, the reward views and the
// waiting tips answer its hooks, and the shop and the mail box can be opened by name.
#pragma once

namespace payments {

struct PayScreens {
  static void Install();
};

}  // namespace payments
