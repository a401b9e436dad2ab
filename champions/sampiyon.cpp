#include "champions/sampiyon.h"

namespace champions {

void gagnants() {}

}  // namespace champions
