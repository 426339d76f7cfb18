// The fixed preference orders of pay apps; each currency offers one of them.
#pragma once

#include <array>

#include "payments/PayApp.h"

namespace currency {

class PayAppSort {
 public:
  using List = std::array<const PayApp*, 10>;

  static const List SortA;
  static const List SortB;
  static const List SortC;  // assigned to no currency
  static const List SortD;
  static const List SortE;
  static const List SortF;
  static const List SortG;
  static const List SortH;
  static const List SortI;
};

}  // namespace currency
