#pragma once

#include <string>
#include <string_view>

namespace kexa {

// An amount in figures as the grid shows it ("-45.67", "+100.00", "0.05") said as money:
// "minus forty-five dollars and sixty-seven cents", "plus one hundred dollars", "five
// cents". A text that is not such an amount comes back unchanged.
std::string MoneyInWords(std::string_view figures);

}  // namespace kexa
