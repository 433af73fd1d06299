// SPDX-License-Identifier: MIT
#include "gridkit/print/whole_division.h"

#include <cmath>
#include <limits>

#include "gridkit/host/error.h"
#include "gridkit/host/number/round_half_even.h"

namespace gridkit::print {

// Both sides round halves to even before the truncating division: 7.5 / 2 gives 8 / 2 = 4, 6.5 /
// 2.5 gives 6 / 2 = 3, and -7 / 2 gives -3; a divisor of 0.4 rounds to 0 and raises, and a NaN
// quotient fails the range test and raises Overflow.
int32_t WholeDivide(double dividend, double divisor) {
  const double a = host::RoundHalfEven(dividend);
  const double b = host::RoundHalfEven(divisor);
  if (b == 0) throw host::Error::Standard(host::err::kDivisionByZero);
  const double quotient = std::trunc(a / b);
  if (!(std::fabs(quotient) <= std::numeric_limits<int32_t>::max())) {
    throw host::Error::Standard(host::err::kOverflow);
  }
  return static_cast<int32_t>(quotient);
}

}  // namespace gridkit::print
