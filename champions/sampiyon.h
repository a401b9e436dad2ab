// The champions table: the six best test results.
#pragma once

namespace champions {

// Menu handler "Gagnants": shows the table.
void gagnants();

}  // namespace champions
