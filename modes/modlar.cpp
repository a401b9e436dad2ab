#include "modes/modlar.h"

namespace modes {

void teste() {}

}  // namespace modes
