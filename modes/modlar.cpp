#include "modes/modlar.h"

namespace modes {

void exercices() {}
void teste() {}

}  // namespace modes
