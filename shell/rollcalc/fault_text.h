// The text the fault box shows for a failure message.
#pragma once

#include <string>
#include <string_view>

namespace rollcalc {

// The message with "." appended when it is not empty and its last character
// sorts after "." as unsigned bytes; an empty message stays empty.
std::string FaultBoxText(std::string_view message);

}  // namespace rollcalc
