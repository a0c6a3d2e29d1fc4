#include "values/money.h"

#include <ostream>

#include "values/amount_text.h"

namespace kexa {

std::ostream& operator<<(std::ostream& out, Money money) { return out << AmountText(money); }

}  // namespace kexa
