#include "dictionary/sozluk.h"

namespace dictionary {

void voir() {}
void chercher() {}
void ajouter() {}
void effacer() {}

}  // namespace dictionary
