#pragma once

#include <string>
#include <string_view>

namespace calc {

// FoldFullWidth and the removal of blanks, tabs and line feeds in the same single pass: a
// byte left on either side of a removed blank is never read together with the other.
std::string FoldWithoutBlanks(std::string_view text);

}  // namespace calc
