#pragma once

#include <functional>

namespace velmora {

// Ends the process at once with exit code 0 (every exit path of the program: the login's
// refusals, "Vazgeç" of the customer choice, the exit notification). Tests running
// in-process replace it (Ortam::programiBitir).
void ProgramiBitir();

}  // namespace velmora
