#include "modes/modlar.h"

namespace modes {

void conjugaison() {}
void exercices() {}
void teste() {}

}  // namespace modes
